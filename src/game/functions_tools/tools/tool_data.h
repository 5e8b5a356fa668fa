/*
 * Defines the records of the tools that place no object, and the template for their catalogue
 * entries. An entry inherits the authored settings of its record type, and `UpdateData` builds a
 * record and copies those settings into it. The rest of the game receives that record through
 * `AbstractToolData`.
 */
#pragma once

#include <limits>
#include <type_traits>

#include "game/functions_tools/tools/abstract_tool_data.h"

namespace plonx {

/// The joint by which a finger pulls an object.
struct DragJointSettings {
    float MaxForce = std::numeric_limits<float>::max();
    float DampingRatio = 1;
    float Frequency = std::numeric_limits<float>::max();
    float BreakForce = std::numeric_limits<float>::max();
    float BreakTorque = std::numeric_limits<float>::max();
};

/// Moves objects by finger.
class DragAndDropToolData final : public AbstractToolData, public DragJointSettings {
public:
    using Settings = DragJointSettings;
};

/// Removes what is tapped.
class EraserToolData final : public AbstractToolData {};

/// The base of the tools that act once, or only switch a part of the HUD on.
class AbstractObjectFunctionToolData : public AbstractToolData {};

// These classes add no members, but each must stay a type of its own: `ObjectToolsManager` picks
// the service by the record's exact type.
class LayerToolData final : public AbstractObjectFunctionToolData {};
class TeamMemberToolData final : public AbstractObjectFunctionToolData {};
class ClearAllObjectsFunctionToolData final : public AbstractObjectFunctionToolData {};
class ClearDeadRagdollsFunctionToolData final : public AbstractObjectFunctionToolData {};
class ClearLivingRagdollsFunctionToolData final : public AbstractObjectFunctionToolData {};
class ClearObjectPartsFunctionToolData final : public AbstractObjectFunctionToolData {};
class ClearWiresFunctionToolData final : public AbstractObjectFunctionToolData {};

/// The entry of a tool that places no object.
template <class Data>
class ToolDataContainer final : public AbstractToolDataContainer, public Data::Settings {
public:
    // Null until `UpdateData` has run for the first time.
    ToolDataPtr AbstractToolData() const override { return _record; }

    void UpdateData() override {
        using Settings = typename Data::Settings;
        // Each call makes a new record, so whoever kept the earlier pointer goes on seeing the old
        // values.
        _record = MakeRecord<Data>();
        // A record that does not derive from its `Settings` has nowhere to put them, and the copy
        // is not compiled for it.
        if constexpr (std::is_base_of_v<Settings, Data>) {
            // Assigns only the `Settings` part of both objects. A drag entry with a `Frequency` of
            // 5 gives a record with a `Frequency` of 5, and the record's other members stay as
            // `MakeRecord` left them.
            static_cast<Settings&>(*_record) = *this;
        }
    }

private:
    std::shared_ptr<Data> _record;
};

using DragAndDropToolDataContainer = ToolDataContainer<DragAndDropToolData>;
using EraserToolDataContainer = ToolDataContainer<EraserToolData>;
using LayerToolDataContainer = ToolDataContainer<LayerToolData>;
using TeamMemberToolDataContainer = ToolDataContainer<TeamMemberToolData>;
using ClearAllObjectsFunctionToolDataContainer = ToolDataContainer<ClearAllObjectsFunctionToolData>;
using ClearDeadRagdollsFunctionToolDataContainer = ToolDataContainer<ClearDeadRagdollsFunctionToolData>;
using ClearLivingRagdollsFunctionToolDataContainer = ToolDataContainer<ClearLivingRagdollsFunctionToolData>;
using ClearObjectPartsFunctionToolDataContainer = ToolDataContainer<ClearObjectPartsFunctionToolData>;
using ClearWiresFunctionToolDataContainer = ToolDataContainer<ClearWiresFunctionToolData>;

}  // namespace plonx
