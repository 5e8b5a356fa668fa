/*
 * Turns the authored settings of a tool into the record that is handed out. `UpdateData` makes a
 * record, copies the settings groups into it and passes it to `Store`, which adds the id and the
 * other common fields. Both getters return that same stored record, and null until `Store` has
 * run. A field changed afterwards reaches the record only through another `UpdateData`.
 */
#pragma once

#include "game/functions_tools/joints/spawnable_tool_data.h"

namespace plonx {

/// The authored entry of a tool that places an object.
class AbstractSpawnableToolDataContainer : public AbstractToolDataContainer, public ISpawnableObjectParamsContainer {
public:
    // The type needs its namespace here, because the member takes the same name.
    static constexpr plonx::ObjectType ObjectType = plonx::ObjectType::Tool;

    /// Saves hold it. A new GUID until it is set.
    std::string Id;
    TemplatePtr Prefab;
    std::shared_ptr<ObjectFunctionsPreset> FunctionsPreset;
    float ConnectionBreakForce = std::numeric_limits<float>::max();

    AbstractSpawnableToolDataContainer() { UpdateId(); }

    // Changes the entry alone: a record already stored keeps its old id until the next
    // `UpdateData`.
    void UpdateId();
    ToolDataPtr AbstractToolData() const final { return _record; }
    std::shared_ptr<ISpawnableObjectParams> SpawnableObjectIdentificationParams() const final { return _record; }

protected:
    /// Completes the record with the fields above, and keeps it.
    void Store(std::shared_ptr<AbstractSpawnableToolData> record);

private:
    std::shared_ptr<AbstractSpawnableToolData> _record;
};

// The record derives from the same settings struct, so a field added there is copied without any
// change here.
class SpawnableConnectingToolDataContainer : public AbstractSpawnableToolDataContainer,
                                             public ConnectingToolSettings {};
class SpawnableSimpleToolDataContainer : public AbstractSpawnableToolDataContainer, public SimpleToolSettings {};
class SpawnableOverlapToolDataContainer : public SpawnableSimpleToolDataContainer, public OverlapToolSettings {};

/// The entry for records of class `Data`, which shares the `Settings` with its `Base`.
template <class Data, class Base, class... Settings>
class SpawnableToolDataContainer final : public Base {
public:
    void UpdateData() override {
        // `this->template` is needed because `Base` depends on a template parameter. The fold
        // below then makes one assignment for each group, so each must be a base of both the
        // record and the entry.
        auto record = this->template MakeRecord<Data>();
        ((static_cast<Settings&>(*record) = *this), ...);
        this->Store(std::move(record));
    }
};

template <class Data>
using ConnectingToolEntry =
    SpawnableToolDataContainer<Data, SpawnableConnectingToolDataContainer, ConnectingToolSettings>;

// Both groups are named because neither derives from the other. With one left out, the record
// would keep that group's defaults.
template <class Data>
using OverlapToolEntry =
    SpawnableToolDataContainer<Data, SpawnableOverlapToolDataContainer, SimpleToolSettings, OverlapToolSettings>;

using RopeToolDataContainer = ConnectingToolEntry<RopeToolData>;
using SpringToolDataContainer = ConnectingToolEntry<SpringToolData>;
using RigidHitchToolDataContainer = ConnectingToolEntry<RigidHitchToolData>;
using HingeHitchToolDataContainer = ConnectingToolEntry<HingeHitchToolData>;
using PhaseLinkDataContainer = ConnectingToolEntry<PhaseLinkData>;
using CommandWireDataContainer = ConnectingToolEntry<CommandWireData>;
using HingeJointToolDataContainer = OverlapToolEntry<HingeJointToolData>;
using StapleToolDataContainer = OverlapToolEntry<StapleToolData>;
using NailToolDataContainer =
    SpawnableToolDataContainer<NailToolData, SpawnableSimpleToolDataContainer, SimpleToolSettings>;

}  // namespace plonx
