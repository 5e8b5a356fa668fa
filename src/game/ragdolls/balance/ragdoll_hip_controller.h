#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/body.h"
#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/animation/ragdoll_animation_library.h"

namespace engine {
struct CastHit;
}

namespace plonx {

class ObjectCollisionsController;
class ObjectScaleController;
class TrackerInteractingLayers;

/// Holds a ragdoll's hip at standing height over the ground, and carries it along as the animation says.
/// Lengths are for a ragdoll of scale 1.
class RagdollHipController final : public BaseObjectComponent {
public:
    /// Standing upright, the hip's height grows with the ragdoll's scale raised to this.
    float scalePow = -0.2f;
    /// The hip's height over the ground.
    float additionalYPos = 0.38f;
    /// How far below the hip ground still carries it.
    float raycastDistance = 0.39f;
    /// How far ahead a walking ragdoll looks for a step, and how high a one it climbs.
    float stepLength = 0.4f;
    float stepHeight = 0.92f;
    /// The share of the way to its height that the hip goes in a second.
    float newPositionStepSpeed = 10;
    Ref<Body> rigidBody2D;
    Ref<TrackerInteractingLayers> interactingLayers;
    Ref<ObjectCollisionsController> rootCollisionsController;
    Ref<ObjectScaleController> RootScaleController;

    /// Those of the playing animation; never null.
    std::shared_ptr<const RagdollAnimationSettings> currentAnimationSettings =
        std::make_shared<RagdollAnimationSettings>();
    /// Scales the animation's own motion.
    float MoveCoeff = 1;

    void Validate() override;

    /// One fixed step's worth. Without ground in reach it does nothing.
    void TryRaycastAndAdjustHipYPosition() const;
    void UpdateHipRigidbody() const { TryRaycastAndAdjustHipYPosition(); }
    /// The highest point in reach under the hip that can carry it.
    std::optional<Vec2> TryToFindCollisionBelow() const;

    /// True while the ragdoll faces right.
    void UpdateMotionDirection(bool isDefaultDirection) { _motionDirection = isDefaultDirection ? 1 : -1; }
    /// How far the animation moves the hip in one fixed step.
    Vec2 MotionByCurrentAnimation() const;

private:
    float Reach() const;
    float StandingHeight() const;
    std::optional<Vec2> FindStepAhead() const;
    std::optional<Vec2> HighestSupport(std::span<const CastHit> hits) const;
    bool CanSupport(const Collider& collider) const;

    float _motionDirection = 1;
};

}  // namespace plonx
