#pragma once

#include "game/functions_tools/functions/abstract_function_data.h"

namespace plonx {

class InteractableObject;

/// The kind of a sub-menu.
enum class FunctionDataType { None = 0, Layers = 1, Animations = 2, Save = 3 };

/// A group of functions behind one icon of the menu.
struct FunctionDataWrapper {
    plonx::FunctionDataType FunctionDataType = plonx::FunctionDataType::None;
    SpritePtr UiMenuIcon;
    FunctionDataList ObjectFunctions;

    /// Those that may act on the target now.
    FunctionDataList GetValidFunctions(InteractableObject& target) const;
};

using FunctionWrapperList = std::vector<std::shared_ptr<FunctionDataWrapper>>;

/// The menu of one kind of object.
class ObjectFunctionsPreset {
public:
    FunctionDataList ObjectFunctions;
    FunctionWrapperList WrapperOverObjectFunctions;

    void SetSortedObjectFunctions(FunctionDataList sorted) { ObjectFunctions = std::move(sorted); }
};

}  // namespace plonx
