/*
 * Builds a Box2D wheel joint and applies its settings. The axis goes in through the joint's
 * definition, so a new angle asks for a rebuild, while motor and suspension are applied to the
 * existing joint by `Tune`.
 */
#include "engine/physics/joints/wheel_joint.h"

#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void WheelJoint::SetSuspension(const JointSpring& suspension) {
    Retune(_suspension, Checked(suspension, _suspension));
}

void WheelJoint::SetAxisAngle(float degrees) {
    degrees = Checked(degrees, _axisAngle, -AnyFloat, AnyFloat, "a suspension's angle");
    if (std::exchange(_axisAngle, degrees) != degrees) {
        RequestRebuild();
    }
}

b2Joint* WheelJoint::Create(b2World& world, const JointFrame& frame) const {
    // Box2D wants the chassis first.
    auto definition = frame.Define<b2WheelJointDef>();
    std::swap(definition.bodyA, definition.bodyB);
    std::swap(definition.localAnchorA, definition.localAnchorB);
    // The axis lies in the space of body A, which after the swap is the chassis: 90 degrees gives
    // about (0, 1).
    definition.localAxisA = b2Rot(ToRadians(_axisAngle)).GetXAxis();
    return world.CreateJoint(&definition);
}

void WheelJoint::Tune(b2Joint& joint) const {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    wheel.EnableMotor(UsesMotor());
    // Box2D counts counter-clockwise as positive, hence the minus: 180 becomes about -3.14 radians
    // per second.
    wheel.SetMotorSpeed(-ToRadians(Motor().Speed));
    wheel.SetMaxMotorTorque(Motor().MaxForce * BoxTorqueScale);
    BoxSpring::For(joint, _suspension).ApplyTo(wheel);
}

}  // namespace engine
