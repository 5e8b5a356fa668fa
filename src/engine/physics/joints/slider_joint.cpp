/*
 * Slides a body along a line with a Box2D prismatic joint. The axis is fixed when that joint is
 * made, so changing it asks for a rebuild, while limits and motor are merely tuned.
 */
#include "engine/physics/joints/slider_joint.h"

#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/safe_values.h"
#include "engine/scene/node.h"

namespace engine {

void SliderJoint::SetAxisAngle(float degrees) {
    degrees = Checked(degrees, _axisAngle, -AnyFloat, AnyFloat, "a slider's angle");
    if (std::exchange(_axisAngle, degrees) != degrees) {
        RequestRebuild();
    }
}

float SliderJoint::Translation() const {
    // Only the part of the gap along the axis counts: anchors at (5, 3) and (1, 2) give 4 when the
    // summed angle is 0.
    return Dot(WorldAnchor() - WorldConnectedAnchor(), DirectionOf(GetNode().Rotation() + _axisAngle));
}

LimitState SliderJoint::LimitState() const {
    if (!UsesLimits()) {
        return LimitState::Between;
    }
    const float translation = Translation();
    // The lower limit is tested first, so it wins when the limits are so close that both would
    // match.
    if (translation <= Limits().Lower + RestingDepth) {
        return LimitState::AtLower;
    }
    return translation >= Limits().Upper - RestingDepth ? LimitState::AtUpper : LimitState::Between;
}

b2Joint* SliderJoint::Create(b2World& world, const JointFrame& frame) const {
    auto definition = frame.Define<b2PrismaticJointDef>();
    definition.referenceAngle = frame.RestAngle;
    // Box2D takes the axis in body A's frame. The rest angle turns it there from the own body's:
    // 30 degrees of rest and 15 of axis give 45.
    definition.localAxisA = b2Rot(frame.RestAngle + ToRadians(_axisAngle)).GetXAxis();
    return world.CreateJoint(&definition);
}

void SliderJoint::Tune(b2Joint& joint) const {
    auto& slider = static_cast<b2PrismaticJoint&>(joint);
    slider.EnableLimit(UsesLimits());
    slider.SetLimits(Limits().Lower * BoxScale, Limits().Upper * BoxScale);
    slider.EnableMotor(UsesMotor());
    slider.SetMotorSpeed(Motor().Speed * BoxScale);
    slider.SetMaxMotorForce(Motor().MaxForce * BoxScale);
}

}  // namespace engine
