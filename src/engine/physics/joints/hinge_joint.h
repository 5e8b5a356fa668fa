#pragma once

#include "engine/physics/joints/motor_joint.h"

namespace engine {

/// Holds two anchors together and lets their bodies turn.
class HingeJoint final : public LimitedJoint {
public:
    /// How far the own body has turned against the connected one since they were joined, counter-clockwise in the
    /// world, from -180 to 180. Limits and motor count the same way.
    float JointAngle() const;

private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
    void Tune(b2Joint& joint) const override;
};

}  // namespace engine
