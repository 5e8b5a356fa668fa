#include "game/ragdolls/balance/ragdoll_part_balancer.h"

#include "engine/core/prefetch.h"
#include "engine/physics/simulation/body_link.h"

namespace plonx {

void RagdollPartBalancer::Awake() {
    BaseObjectComponent::Awake();
    if (const Node* parent = GetNode().Parent()) {
        _parentBone = parent->GetComponent<RagdollPartBalancer>();
    }
}

void RagdollPartBalancer::Rotate(float force) {
    Body* body = rigidBody2D.Get();
    if (!body) {
        return;
    }
    // The shorter way, as seen from the bone above. Were each bone to choose for itself, trunk and legs of a figure
    // that lies upside down could set off in opposite directions and jam against their joints for good.
    const float carried = _parentBone ? _parentBone->_remainingTurn : 0;
    const float angle = body->Rotation();
    _remainingTurn = carried + DeltaAngle(angle + carried, targetBone->Rotation());
    body->MoveRotation(MoveTowards(angle, angle + _remainingTurn, force * Time::FixedStep()));
}

void RagdollPartBalancer::PrefetchBodyAndBoneLife() const {
    rigidBody2D.Prefetch(sizeof(Body));
    targetBone.Identity().PrefetchLife();
}

void RagdollPartBalancer::PrefetchBone() const {
    if (const Node* bone = targetBone.Get()) {
        bone->PrefetchPose();
    }
}

void RagdollPartBalancer::PrefetchBodyParts() const {
    if (const Body* body = rigidBody2D.Get()) {
        body->GetNode().PrefetchPose();
        Prefetch(&body->Link(), sizeof(BodyLink));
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
