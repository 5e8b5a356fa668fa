#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Turns one bone's body after its bone of the puppet.
class RagdollPartBalancer final : public BaseObjectComponent {
public:
    Ref<Node> targetBone;
    Ref<Body> rigidBody2D;

    void Validate() override { FillFromNode(rigidBody2D); }

    Node* TargetBone() const { return targetBone.Get(); }
    void SetTargetBone(Node& bone) { targetBone = bone; }

    /// Turns the body for one fixed step, at no more than `force` degrees a second. Turn the bone above it first.
    void Rotate(float force);
    void UpdateBalancer(float force) { Rotate(force); }
    /// Start to fetch what `Rotate` reads beyond the part, in this order, each once the one before has come: its body
    /// and what tells whether body and bone are still there; its bone; the body's node and link.
    void PrefetchBodyAndBoneLife() const;
    void PrefetchBone() const;
    void PrefetchBodyParts() const;

    /// However often it is repeated, `EnableGravity` brings back the gravity from before the first call.
    void DisableGravity();
    void EnableGravity();
    void EnableGravity(float scale) const;

private:
    void Awake() override;

    Ref<RagdollPartBalancer> _parentBone;
    /// How far the body was from its target at the last `Rotate`, the way that it went.
    float _remainingTurn = 0;
    std::optional<float> _lastGravityScale;
};

}  // namespace plonx
