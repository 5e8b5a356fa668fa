/*
 * Builds the physics joints between two tool points. `TryToSetupConnection` is the common course:
 * the kind's `AddJoint` puts a joint on the master's node, the slave's body is connected where
 * there is one to connect, `UpdateJointPoints` places the anchors, and both points are then given
 * the joint. The kinds differ in the joint they add, its settings, the rule for its anchors and
 * whether the two objects are grouped.
 */
#include "game/functions_tools/joints/strategies/joint_strategies.h"

#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/physics/joints/fixed_joint.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/physics/joints/spring_joint.h"
#include "engine/physics/joints/target_joint.h"
#include "game/functions_tools/joints/object_grouper_service.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/functions_tools/joints/spawnable_tool_data.h"

namespace plonx {

namespace {

const SavedType<RopeToolConnectionStrategy> RopeType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.RopeToolConnectionStrategy");
const SavedType<SpringToolConnectionStrategy> SpringType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.SpringToolConnectionStrategy");
const SavedType<RigidHitchToolConnectionStrategy> RigidHitchType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.RigidHitchToolConnectionStrategy");
const SavedType<HingeHitchToolConnectionStrategy> HingeHitchType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.HingeHitchToolConnectionStrategy");
const SavedType<NailToolConnectionStrategy> NailType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.NailToolConnectionStrategy");
const SavedType<HingeJointToolConnectionStrategy> HingeJointType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.HingeJointToolConnectionStrategy");
const SavedType<StapleToolConnectionStrategy> StapleType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.StapleToolConnectionStrategy");

/// A joint that spans a gap, across which the two bodies may still meet.
template <class Kind>
Kind& AddLink(Node& master) {
    auto& joint = master.AddComponent<Kind>();
    joint.SetCollidesConnected(true);
    return joint;
}

// For joints with a length to set. The fixed joint of the rigid hitch has none and uses `AddLink`
// directly.
template <class Kind>
Kind& AddLinkOfLength(Node& master, float length) {
    auto& joint = AddLink<Kind>(master);
    joint.SetDistance(length);
    return joint;
}

}  // namespace

void AbstractJointConnectionStrategy::TryToSetupConnection(const AbstractSpawnableToolData& spawnableToolData,
                                                           ConnectingToolPoint& masterPoint,
                                                           ConnectingToolPoint& slavePoint, float distanceBetweenPoints,
                                                           ObjectGrouperService& grouperService) const {
    // Rope, spring and hinge hitch take the distance as their length; the other kinds ignore it.
    Joint& joint = AddJoint(masterPoint.GetNode(), distanceBetweenPoints);
    // Null for all kinds but the nail, whose joint holds one body to a position and so gets no
    // connected body.
    const auto* pin = joint.As<TargetJoint>();
    if (!pin) {
        joint.SetConnectedBody(slavePoint.TargetRigidbody());
    }
    joint.SetBreakForce(spawnableToolData.ConnectionBreakForce);
    // Has to come before the points are told, since they are given the anchors as read back from
    // the joint.
    UpdateJointPoints(joint, masterPoint, slavePoint);
    masterPoint.SetTargetJoint(joint, joint.Anchor());
    slavePoint.SetTargetJoint(joint, pin ? pin->Target() : joint.ConnectedAnchor());
    // Of the kinds here, the two hitches group their objects.
    if (Groups()) {
        // A point is itself a part, so each node has one.
        grouperService.RegisterObjects(masterPoint.GetNode().RequireComponent<BaseObjectComponent>(),
                                       slavePoint.GetNode().RequireComponent<BaseObjectComponent>());
    }
}

void AbstractJointConnectionStrategy::UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                                                        const ConnectingToolPoint& slavePoint) const {
    // Each end is anchored at its own point, so the anchors of a drawn joint may lie apart.
    joint.SetConnectedAnchor(slavePoint.LocalOffset());
    joint.SetAnchor(masterPoint.LocalOffset());
}

Joint& RopeToolConnectionStrategy::AddJoint(Node& master, float distanceBetweenPoints) const {
    auto& rope = AddLinkOfLength<DistanceJoint>(master, distanceBetweenPoints);
    // Makes the length an upper limit: a rope drawn 3 long lets its ends come to 1 apart, but not
    // to 4.
    rope.SetMaxDistanceOnly(true);
    return rope;
}

Joint& SpringToolConnectionStrategy::AddJoint(Node& master, float distanceBetweenPoints) const {
    // Only the length is set, so stiffness and damping stay at the joint's defaults.
    return AddLinkOfLength<SpringJoint>(master, distanceBetweenPoints);
}

void RigidHitchToolConnectionStrategy::UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                                                         const ConnectingToolPoint& slavePoint) const {
    // Both anchors mark the same place, the master's point, so the fixed joint keeps the gap
    // instead of pulling the bodies together. With the slave's node at (5, 0), unturned and
    // unscaled, and the master's point at (2, 0), the connected anchor is (-3, 0).
    joint.SetConnectedAnchor(slavePoint.GetNode().InverseTransformPoint(masterPoint.GetPointPosition()));
    joint.SetAnchor(masterPoint.LocalOffset());
}

Joint& RigidHitchToolConnectionStrategy::AddJoint(Node& master, float /*distanceBetweenPoints*/) const {
    return AddLink<FixedJoint>(master);
}

Joint& HingeHitchToolConnectionStrategy::AddJoint(Node& master, float distanceBetweenPoints) const {
    // Unlike the rope, it does not make the length a mere maximum, so the ends cannot come closer
    // either.
    return AddLinkOfLength<DistanceJoint>(master, distanceBetweenPoints);
}

void NailToolConnectionStrategy::UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                                                   const ConnectingToolPoint& slavePoint) const {
    // A joint of another kind is left as it is.
    if (auto* pin = joint.As<TargetJoint>()) {
        // The target is the position of the slave's node itself, without the point's offset.
        pin->SetTarget(slavePoint.GetNode().Position());
        pin->SetAnchor(masterPoint.LocalOffset());
    }
}

Joint& NailToolConnectionStrategy::AddJoint(Node& master, float /*distanceBetweenPoints*/) const {
    // The largest float serves as both frequency and force limit, so that the pin hardly gives
    // under load.
    constexpr float Unyielding = std::numeric_limits<float>::max();
    auto& pin = master.AddComponent<TargetJoint>();
    pin.SetSpring({.Frequency = Unyielding, .DampingRatio = 1});
    pin.SetMaxForce(Unyielding);
    return pin;
}

Joint& HingeJointToolConnectionStrategy::AddJoint(Node& master, float /*distanceBetweenPoints*/) const {
    // Added without `AddLink`, so whether the two bodies collide is left to the joint's default.
    return master.AddComponent<HingeJoint>();
}

Joint& StapleToolConnectionStrategy::AddJoint(Node& master, float /*distanceBetweenPoints*/) const {
    // The same joint as the rigid hitch, but with each end anchored at its own point, and without
    // grouping.
    return master.AddComponent<FixedJoint>();
}

}  // namespace plonx
