/*
 * Makes the Box2D distance joint for joints that act on a length, which is either set by hand or
 * measured between the anchors.
 */
#include "engine/physics/joints/length_joint.h"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void LengthJoint::SetDistance(float distance) {
    _hasAutoDistance = false;
    Retune(_distance, Checked(distance, _distance, 0, MaxCoordinate, "a joint's distance"));
}

b2Joint* LengthJoint::Create(b2World& world, const JointFrame& frame) const {
    const auto definition = frame.Define<b2DistanceJointDef>();
    return world.CreateJoint(&definition);
}

void LengthJoint::Measure() {
    // Has to come first: it may move the connected anchor, to which the distance is then measured.
    Joint::Measure();
    if (_hasAutoDistance) {
        _distance = std::min(engine::Distance(WorldAnchor(), WorldConnectedAnchor()), MaxCoordinate);
    }
}

}  // namespace engine
