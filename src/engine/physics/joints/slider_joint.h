#pragma once

#include "engine/physics/joints/motor_joint.h"

namespace engine {

enum class LimitState { Between, AtLower, AtUpper };

/// Lets its body slide along a line through the connected anchor, without turning against the connected body.
class SliderJoint final : public LimitedJoint {
public:
    /// The direction of the line, in degrees from the own body's x axis.
    float AxisAngle() const { return _axisAngle; }
    void SetAxisAngle(float degrees);

    /// How far the own anchor lies along the line from the connected one. Limits and motor count the same way.
    float Translation() const;
    /// Which limit the body rests against; `Between` without limits.
    engine::LimitState LimitState() const;

private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
    void Tune(b2Joint& joint) const override;

    float _axisAngle = 0;
};

}  // namespace engine
