#pragma once

#include "engine/physics/joints/motor_joint.h"

namespace engine {

/// Sits on a chassis and carries the connected body as a sprung wheel.
/// A positive motor speed turns the wheel clockwise, which drives to the right.
class WheelJoint final : public MotorJoint {
public:
    const JointSpring& Suspension() const { return _suspension; }
    void SetSuspension(const JointSpring& suspension);

    /// The direction in which the wheel gives, in degrees from the chassis' x axis.
    float AxisAngle() const { return _axisAngle; }
    void SetAxisAngle(float degrees);

private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
    void Tune(b2Joint& joint) const override;

    JointSpring _suspension{.Frequency = 2, .DampingRatio = 0.7f};
    float _axisAngle = 90;
};

}  // namespace engine
