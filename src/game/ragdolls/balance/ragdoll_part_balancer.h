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

    /// Turns the body for one fixed step, the shorter way, at no more than `force` degrees a second.
    void Rotate(float force) const;
    void UpdateBalancer(float force) const { Rotate(force); }

    /// However often it is repeated, `EnableGravity` brings back the gravity from before the first call.
    void DisableGravity();
    void EnableGravity();
    void EnableGravity(float scale) const;
    /// From `DisableGravity` until `EnableGravity`: a finger carries the bone.
    bool IsCarried() const { return _lastGravityScale.has_value(); }

private:
    std::optional<float> _lastGravityScale;
};

}  // namespace plonx
