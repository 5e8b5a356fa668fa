#include "game/ragdolls/balance/ragdoll_hip_controller.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/balance/ground_tracker.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/ragdoll_scale.h"

namespace plonx {
namespace {

using HitBuffer = std::array<CastHit, 10>;

constexpr Vec2 Down{0, -1};
constexpr float StepUpSpeedMultiplier = 2;
/// The search for a step ends this far below the ray's reach.
constexpr float StepSearchMargin = 0.1f;
/// An animation whose height multiplier is this near to 1 stands upright.
constexpr float UprightTolerance = 0.01f;

}  // namespace

void RagdollHipController::Validate() {
    FillFromNode(rigidBody2D);
    FillFromNode(interactingLayers);
    LinkAbove(GetNode(), RootScaleController);
    LinkAbove(RootScaleController->GetNode(), rootCollisionsController);
}

void RagdollHipController::TryRaycastAndAdjustHipYPosition() const {
    const std::optional<Vec2> ground = rigidBody2D ? TryToFindCollisionBelow() : std::nullopt;
    if (!ground) {
        return;
    }
    const std::optional<Vec2> step = FindStepAhead();
    const bool isSteppingUp = step && step->y > ground->y;
    const float targetHeight = (isSteppingUp ? step->y : ground->y) + StandingHeight();
    const float speed = newPositionStepSpeed * (isSteppingUp ? StepUpSpeedMultiplier : 1);

    const Vec2 position = rigidBody2D->Position();
    const float height = Lerp(position.y, targetHeight, speed * Time::FixedStep());
    rigidBody2D->MovePosition(Vec2(position.x, height) + MotionByCurrentAnimation());
}

std::optional<Vec2> RagdollHipController::TryToFindCollisionBelow() const {
    HitBuffer hits;
    const int count = Physics::Raycast(GetNode().Position(), Down, Reach(), hits,
                                       QueryFilter::Solid(interactingLayers->GetLayerMask()));
    return HighestSupport(std::span(hits).first(count));
}

Vec2 RagdollHipController::MotionByCurrentAnimation() const {
    const float distance = Time::FixedStep() * MoveCoeff * currentAnimationSettings->movementForce * _motionDirection;
    return Normalized(currentAnimationSettings->movementDirection) * distance;
}

float RagdollHipController::Reach() const {
    return raycastDistance * currentAnimationSettings->additionalYPositionMultiplier * GetNode().LocalScale().y *
           ScaleOf(*RootScaleController).y;
}

float RagdollHipController::StandingHeight() const {
    const float multiplier = currentAnimationSettings->additionalYPositionMultiplier;
    const float scale = ScaleOf(*RootScaleController).y;
    const float heightScale = std::abs(multiplier - 1) < UprightTolerance ? std::pow(scale, scalePow) : scale;
    return heightScale * additionalYPos * multiplier * GetNode().LocalScale().y;
}

std::optional<Vec2> RagdollHipController::FindStepAhead() const {
    const float heading = currentAnimationSettings->movementDirection.x;
    if (heading == 0) {
        return std::nullopt;
    }
    const float scale = GetNode().LocalScale().y;
    const Vec2 origin = GetNode().Position() +
                        Vec2(stepLength * Sign(heading) * _motionDirection * scale, stepHeight * scale - Reach());
    HitBuffer hits;
    const int count = Physics::BoxCast(origin, Vec2(stepLength), 0, Down, (stepHeight + StepSearchMargin) * scale, hits,
                                       QueryFilter::Solid(interactingLayers->GetLayerMask()));
    // What the box starts in is a wall, not a step. Those hits come first.
    const std::span<const CastHit> found(hits.data(), count);
    return HighestSupport(
        {std::ranges::find_if(found, [](const CastHit& hit) { return hit.Distance > 0; }), found.end()});
}

std::optional<Vec2> RagdollHipController::HighestSupport(std::span<const CastHit> hits) const {
    std::optional<Vec2> highest;
    for (const CastHit& hit : hits) {
        if ((!highest || hit.Point.y > highest->y) && CanSupport(*hit.Collider)) {
            highest = hit.Point;
        }
    }
    return highest;
}

bool RagdollHipController::CanSupport(const Collider& collider) const {
    // Matched by identity, which the references hold, the list is read without asking whether each of its colliders
    // is still there: one that has gone has another identity than any collider that a search can find.
    const Handle identity = collider.Identity();
    const std::vector<Ref<Collider>>& ignored = rootCollisionsController->GetIgnoredColliders();
    if (std::ranges::any_of(ignored, [identity](const Ref<Collider>& own) { return own.Identity() == identity; })) {
        return false;
    }
    const Body* body = collider.AttachedBody();
    auto* keeper = body ? body->GetNode().GetComponentInParent<BaseComponentsKeeper>() : nullptr;
    auto* collisions = keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<ObjectCollisionsController>(false) : nullptr;
    if (!collisions) {
        return true;
    }
    // What passes through any bone, as a gun does that is being offered, would lift the hip from inside.
    const auto isOwnBone = [this](const Ref<Collider>& other) {
        return other && other->GetNode().IsAtOrBelow(GetNode());
    };
    return std::ranges::none_of(collisions->GetIgnoredColliders(), isOwnBone) && !collisions->CheckForOverlap();
}

}  // namespace plonx
