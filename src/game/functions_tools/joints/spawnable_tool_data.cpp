/*
 * Registers the saved name of each concrete record and lists the fields that pass through the
 * archive. A derived `Members` calls its base first, so the name, id and object type are handled
 * alike for all kinds. Fields left out of these lists, such as the break force and the line
 * material, are not carried by them.
 */
#include "game/functions_tools/joints/spawnable_tool_data.h"

namespace plonx {

namespace {

// These strings tie saved data to the classes, so renaming a class must leave its string as it is.
const SavedType<RopeToolData> RopeType("Core.Tools.Data.RopeToolData");
const SavedType<SpringToolData> SpringType("Core.Tools.Data.SpringToolData");
const SavedType<RigidHitchToolData> RigidHitchType("Core.Tools.Data.RigidHitchToolData");
const SavedType<HingeHitchToolData> HingeHitchType("Core.Tools.Data.HingeHitchToolData");
const SavedType<PhaseLinkData> PhaseLinkType("Core.Tools.Data.PhaseLinkData");
const SavedType<CommandWireData> CommandWireType("Core.Tools.Data.CommandWireData");
const SavedType<NailToolData> NailType("Core.Tools.Data.NailToolData");
const SavedType<HingeJointToolData> HingeJointType("Core.Tools.Data.HingeJointToolData");
const SavedType<StapleToolData> StapleType("Core.Tools.Data.Spawnable.Simple.StapleToolData");

}  // namespace

void AbstractSpawnableToolData::Members(Archive& saved) {
    saved("Name", Name);
    saved("Id", Id);
    // Whatever value is read here, `AfterRead` sets the type back to `Tool`.
    saved("ObjectType", ObjectType);
}

void SpawnableConnectingToolData::Members(Archive& saved) {
    AbstractSpawnableToolData::Members(saved);
    saved("InitialSegmentLenght", InitialSegmentLenght);
    saved("LineWidth", LineWidth);
    saved("ColliderSimplifyTolerance", ColliderSimplifyTolerance);
    saved("Animate", Animate);
}

void SpawnableOverlapToolData::Members(Archive& saved) {
    AbstractSpawnableToolData::Members(saved);
    saved("OverlapCheckRadius", OverlapCheckRadius);
}

}  // namespace plonx
