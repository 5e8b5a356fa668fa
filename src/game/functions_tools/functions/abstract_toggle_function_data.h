#pragma once

#include <string>
#include <vector>

#include "game/functions_tools/functions/abstract_function_data.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/geometry/enum_direction.h"

namespace plonx {

/// The events on which the executor switches a toggle off.
enum class ToolDisableFlags {
    None = 0,
    EmptySpaceTap = 1,
    ActivateOtherTool = 2,
    ActivateOtherGUITool = 4,
    TargetDeath = 8,
    All = 2147483647,
};

constexpr ToolDisableFlags operator|(ToolDisableFlags a, ToolDisableFlags b) {
    return static_cast<ToolDisableFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Intersects(ToolDisableFlags a, ToolDisableFlags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// A function that is switched on and off.
class AbstractToggleFunctionData : public AbstractFunctionData {
public:
    /// The label while it is on.
    std::string AlternativeName;
    /// The gestures that are blocked while it is on at the executor's target.
    FunctionBlockersFlags OnActivatedBlockers = FunctionBlockersFlags::None;
    /// Leave it at none for a property of the object, or deselecting the object undoes it.
    ToolDisableFlags DisableFlags = ToolDisableFlags::None;
};

/// A function that adds copies next to an object.
class AbstractExpandObjectFunctionData : public AbstractToggleFunctionData {
public:
    /// How many object sizes away a copy lands. The test for free space reaches farther with it.
    float SpawnOffset = 1;
    std::vector<EnumDirection> SupportedDirections;
};

}  // namespace plonx
