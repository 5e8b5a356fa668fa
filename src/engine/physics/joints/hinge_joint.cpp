/*
 * Pins two bodies together with a Box2D revolute joint whose zero angle is the pose at joining,
 * and converts limits and motor to Box2D's units whenever it is tuned.
 */
#include "engine/physics/joints/hinge_joint.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/simulation/joint_link.h"

namespace engine {

float HingeJoint::JointAngle() const {
    return Link().Deflection();
}

b2Joint* HingeJoint::Create(b2World& world, const JointFrame& frame) const {
    auto definition = frame.Define<b2RevoluteJointDef>();
    definition.referenceAngle = frame.RestAngle;
    return world.CreateJoint(&definition);
}

void HingeJoint::Tune(b2Joint& joint) const {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    hinge.EnableLimit(UsesLimits());
    // Box2D counts these from the reference angle given in `Create`, in radians: -90 and 90 become
    // about -1.57 and 1.57.
    hinge.SetLimits(ToRadians(Limits().Lower), ToRadians(Limits().Upper));
    hinge.EnableMotor(UsesMotor());
    hinge.SetMotorSpeed(ToRadians(Motor().Speed));
    hinge.SetMaxMotorTorque(Motor().MaxForce * BoxTorqueScale);
}

}  // namespace engine
