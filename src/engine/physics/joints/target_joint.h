#pragma once

#include "engine/physics/joints/joint.h"

namespace engine {

/// Pulls its anchor to a point of the world, and has no connected body.
/// With the greatest frequency and force it is a nail, about which the body swings freely.
class TargetJoint final : public Joint {
public:
    /// In world space. Until it is set, it is where the anchor was when the joint was made.
    Vec2 Target() const { return _target; }
    void SetTarget(Vec2 target);

    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force);

    const JointSpring& Spring() const { return _spring; }
    void SetSpring(const JointSpring& spring);

private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
    void Tune(b2Joint& joint) const override;
    void Measure() override;
    void FixedUpdate() override;
    bool IsRigid() const;
    bool IsAtTarget(Vec2 anchor) const;

    Vec2 _target{0, 0};
    float _maxForce = 1000;
    JointSpring _spring{.Frequency = 5, .DampingRatio = 1};
    bool _hasAutoTarget = true;

    /// A nail that was made far from its target pulls softly until it has arrived.
    mutable bool _awaitsPinning = false;
};

}  // namespace engine
