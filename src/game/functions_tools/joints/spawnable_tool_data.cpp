#include "game/functions_tools/joints/spawnable_tool_data.h"

namespace plonx {

namespace {

const SavedType<RopeToolData> RopeType("RopeToolData");
const SavedType<SpringToolData> SpringType("SpringToolData");
const SavedType<RigidHitchToolData> RigidHitchType("RigidHitchToolData");
const SavedType<HingeHitchToolData> HingeHitchType("HingeHitchToolData");
const SavedType<PhaseLinkData> PhaseLinkType("PhaseLinkData");
const SavedType<CommandWireData> CommandWireType("CommandWireData");
const SavedType<NailToolData> NailType("NailToolData");
const SavedType<HingeJointToolData> HingeJointType("HingeJointToolData");
const SavedType<StapleToolData> StapleType("StapleToolData");

}  // namespace

void AbstractSpawnableToolData::Members(Archive& saved) {
    saved("Name", Name);
    saved("Id", Id);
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
