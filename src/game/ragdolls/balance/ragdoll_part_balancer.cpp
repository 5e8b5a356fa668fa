#include "game/ragdolls/balance/ragdoll_part_balancer.h"

namespace plonx {

void RagdollPartBalancer::Rotate(float force) const {
    if (Body* body = rigidBody2D.Get()) {
        body->MoveRotation(MoveTowardsAngle(body->Rotation(), targetBone->Rotation(), force * Time::FixedStep()));
    }
}

void RagdollPartBalancer::DisableGravity() {
    if (rigidBody2D && !_lastGravityScale) {
        _lastGravityScale = rigidBody2D->GravityScale();
    }
    EnableGravity(0);
}

void RagdollPartBalancer::EnableGravity() {
    if (_lastGravityScale) {
        EnableGravity(*_lastGravityScale);
        _lastGravityScale.reset();
    }
}

void RagdollPartBalancer::EnableGravity(float scale) const {
    if (rigidBody2D) {
        rigidBody2D->SetGravityScale(scale);
    }
}

}  // namespace plonx
