#include "engine/physics/joints/fixed_joint.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/simulation/joint_link.h"

namespace engine {

b2Joint* FixedJoint::Create(b2World& world, const JointFrame& frame) const {
    auto definition = frame.Define<b2WeldJointDef>();
    definition.referenceAngle = frame.RestAngle;
    return world.CreateJoint(&definition);
}

}  // namespace engine
