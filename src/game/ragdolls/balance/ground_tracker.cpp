/*
 * Tests for ground by overlapping a box with the layers that the node's collision mode leaves to
 * stand on. The mask is worked out anew at each test, so a change of mode counts at once. Both
 * components find their partners on waking and throw if one is missing, so the test itself checks
 * for neither.
 */
#include "game/ragdolls/balance/ground_tracker.h"

#include <stdexcept>

#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/ragdoll_scale.h"

namespace plonx {

void TrackerInteractingLayers::Awake() {
    BaseObjectComponent::Awake();
    _collisionController = GetNode().GetComponent<IObjectCollisionController>();
    if (!_collisionController) {
        throw std::logic_error(fmt::format("Collision controller not found for {0}", GetNode().Name()));
    }
}

LayerMask TrackerInteractingLayers::GetLayerMask() const {
    // Asked first, since it overrides the bounds-only mode: an empty mask leaves no layer to stand
    // on.
    if (_collisionController->IsIgnoredAllCollisions()) {
        return 0;
    }
    const LayerMask bounds = MaskOf(GameObjectPhysicsLayer::SceneBounds);
    if (_collisionController->CollideOnlyWithBounds()) {
        return bounds;
    }
    return bounds | MaskOf(GameObjectPhysicsLayer::Default) | MaskOf(GameObjectPhysicsLayer::Vehicles);
}

void GroundTracker::Validate() {
    LinkAbove(GetNode(), RootScaleController);
}

void GroundTracker::Awake() {
    BaseObjectComponent::Awake();
    FillFromNode(_interactingLayers);
    if (!_interactingLayers) {
        throw std::logic_error(fmt::format("Interacting layers not found for ragdoll: {0}", GetNode().Name()));
    }
}

bool GroundTracker::IsOnGround() const {
    const Vec2 position = GetNode().Position();
    // Only the offsets scale, not the position: at scale 2 the default box runs from (-0.4, 0) to
    // (0.5, -0.6) around the node.
    const Vec2 scale = ScaleOf(*RootScaleController);
    return Physics::IsAreaOverlapped(position + offsetPointA * scale, position + offsetPointB * scale,
                                     QueryFilter::Solid(_interactingLayers->GetLayerMask()));
}

}  // namespace plonx
