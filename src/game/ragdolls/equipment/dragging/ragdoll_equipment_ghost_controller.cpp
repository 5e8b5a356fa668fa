/*
 * Finds a living ragdoll under a dragged item, lets the item pass through it and tints the item
 * while a drop would hand it over. OnDrag starts a box search whose results arrive in
 * OnSearchPerformed; this keeps the present candidate and, through Meet, a growing list of the
 * colliders met. Rotating the item suspends both the tint and the passing through. OnDrop undoes
 * this and gives out the candidate.
 */
#include "game/ragdolls/equipment/dragging/ragdoll_equipment_ghost_controller.h"

#include <algorithm>
#include <utility>

#include "engine/injection/container.h"
#include "engine/physics/colliders/collider.h"
#include "engine/scene/node.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/colors/color_data.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/physics/search_strategies.h"
#include "game/ragdolls/ragdoll_controller.h"

namespace plonx {

void RagdollEquipmentGhostController::Validate() {
    FillFromNode(ObjectCollisionsController);
    FillFromNode(objectCollisionsDetector);
}

void RagdollEquipmentGhostController::Construct(Container& container) {
    container.Fill(_colorService);
    _mergeManager = container.TryResolve<InteractionMergeManager>();
}

void RagdollEquipmentGhostController::OnDrag() {
    constexpr LayerMask Searched = GameObjectPhysicsLayer::AllRagdolls() | MaskOf(GameObjectPhysicsLayer::Weapon);
    if (_mergeManager) {
        _mergeManager->OnActionStarted.Resubscribe(this, &RagdollEquipmentGhostController::OnInteractionChanged);
        _mergeManager->OnActionEnded.Resubscribe(this, &RagdollEquipmentGhostController::OnInteractionChanged);
    }
    ObjectCollisionsDetector& detector = *objectCollisionsDetector;
    detector.OnSearchPerformed.Resubscribe(this, &RagdollEquipmentGhostController::OnSearchPerformed);
    detector.StartSearching(std::make_shared<BoxSearchStrategy>(GetNode(), searchBox, detector.MaxTargets()), {},
                            Searched);
}

RagdollController* RagdollEquipmentGhostController::OnDrop() {
    // Has to come before the list is cleared, or the item would go on passing through the
    // colliders it had met.
    PassThroughRagdolls(false);
    _ragdollColliders.clear();
    objectCollisionsDetector->TryToStopSearching();
    objectCollisionsDetector->OnSearchPerformed.Unsubscribe(this);
    if (_mergeManager) {
        _mergeManager->OnActionStarted.Unsubscribe(this);
        _mergeManager->OnActionEnded.Unsubscribe(this);
    }
    _hasCandidate = false;
    UpdateColors();
    return std::exchange(_cachedRagdollController, nullptr).Get();
}

void RagdollEquipmentGhostController::OnSearchPerformed(std::span<const Ref<Node>> found) {
    // Starts from null in each search, so a ragdoll that the item has left is forgotten. With
    // several living ones under the box, the last in `found` wins.
    _cachedRagdollController = nullptr;
    for (const Ref<Node>& node : found) {
        auto* ragdoll = node->GetComponentInParent<RagdollController>();
        if (ragdoll && !ragdoll->IsDead()) {
            _cachedRagdollController = ragdoll;
            Meet(node->RequireComponent<Collider>());
        }
    }
    // Colours are refreshed only when a candidate appears or goes: none to one does it, one
    // ragdoll to another does not.
    const bool hadCandidate = std::exchange(_hasCandidate, static_cast<bool>(_cachedRagdollController));
    if (hadCandidate != _hasCandidate) {
        UpdateColors();
    }
}

void RagdollEquipmentGhostController::Meet(Collider& collider) {
    if (std::ranges::find(_ragdollColliders, Ref(collider)) != _ragdollColliders.end()) {
        return;
    }
    _ragdollColliders.emplace_back(collider);
    // During a rotation the collider is only noted; OnInteractionChanged lets the item through it
    // when the rotation ends.
    if (!IsBeingRotated()) {
        ObjectCollisionsController->ChangeCollisionEnabledState(collider, true);
    }
}

void RagdollEquipmentGhostController::OnInteractionChanged(InteractionCode code) {
    if (code == InteractionCode::ObjectRotation) {
        UpdateColors();
        PassThroughRagdolls(!IsBeingRotated());
    }
}

bool RagdollEquipmentGhostController::IsBeingRotated() const {
    return _mergeManager && _mergeManager->HasInteractionKeys({InteractionCode::ObjectRotation});
}

void RagdollEquipmentGhostController::PassThroughRagdolls(bool passes) const {
    for (const Ref<Collider>& collider : _ragdollColliders) {
        // True makes the item pass through the collider, false makes the two collide again.
        ObjectCollisionsController->ChangeCollisionEnabledState(collider, passes);
    }
}

void RagdollEquipmentGhostController::UpdateColors() {
    // `_hasCandidate` survives a rotation, so the tint can come back at its end without a new
    // search result.
    _colorService->ShowTint(Keeper(), _hasCandidate && !IsBeingRotated(), EquipAvailColor, EquipAvailAlpha,
                            ChangeColorInvokerType::GhostEquip);
}

}  // namespace plonx
