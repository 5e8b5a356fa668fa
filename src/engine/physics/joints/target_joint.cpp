#include "engine/physics/joints/target_joint.h"

#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_revolute_joint.h>

#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

/// A stiffer pull would overshoot within one step.
constexpr float MaxPullFrequency = 25;
/// From here on, the joint is meant not to give at all.
constexpr float RigidFrequency = 1000;
/// A pin that starts farther from its anchor would jerk the body through its neighbours.
constexpr float MaxPinGap = 0.05f;

}  // namespace

void TargetJoint::SetTarget(Vec2 target) {
    _hasAutoTarget = false;
    target = Checked(target, _target, MaxCoordinate, "a joint's target");
    if (target != _target && IsRigid()) {
        RequestRebuild();
    }
    Retune(_target, target);
}

void TargetJoint::SetMaxForce(float force) {
    force = Checked(force, _maxForce, 0, AnyFloat, "a joint's force");
    if (std::exchange(_maxForce, force) != force) {
        RequestRebuild();
    }
}

void TargetJoint::SetSpring(const JointSpring& spring) {
    const JointSpring safe = Checked(spring, _spring);
    if (std::exchange(_spring, safe) != safe) {
        RequestRebuild();
    }
}

bool TargetJoint::IsRigid() const {
    return _spring.Frequency >= RigidFrequency && _maxForce >= MaxJointForce;
}

bool TargetJoint::IsAtTarget(Vec2 anchor) const {
    return Distance(anchor, _target) <= MaxPinGap;
}

void TargetJoint::FixedUpdate() {
    if (_awaitsPinning && IsAtTarget(WorldAnchor())) {
        RequestRebuild();
    }
}

b2Joint* TargetJoint::Create(b2World& world, const JointFrame& frame) const {
    b2Body* ground = &PhysicsWorld::Get().Ground;
    const b2Vec2 anchor = frame.Own->GetWorldPoint(frame.OwnAnchor);
    // Box2D's mouse joint sags under a load and damps every swing, which a nail must not.
    _awaitsPinning = IsRigid() && !IsAtTarget(FromBox(anchor));
    if (IsRigid() && !_awaitsPinning) {
        auto pin = frame.Define<b2RevoluteJointDef>();
        pin.bodyA = ground;
        pin.localAnchorA = ToBox(_target);
        return world.CreateJoint(&pin);
    }
    b2MouseJointDef pull;
    pull.bodyA = ground;
    pull.bodyB = frame.Own;
    pull.target = anchor;
    return world.CreateJoint(&pull);
}

void TargetJoint::Tune(b2Joint& joint) const {
    if (joint.GetType() != e_mouseJoint) {
        return;
    }
    auto& pull = static_cast<b2MouseJoint&>(joint);
    pull.SetTarget(ToBox(_target));
    pull.SetMaxForce(std::min(_maxForce, MaxJointForce) * BoxScale);
    BoxSpring::For(joint, {std::min(_spring.Frequency, MaxPullFrequency), _spring.DampingRatio}).ApplyTo(pull);
}

void TargetJoint::Measure() {
    if (_hasAutoTarget) {
        _target = ClampLength(WorldAnchor(), MaxCoordinate);
    }
}

}  // namespace engine
