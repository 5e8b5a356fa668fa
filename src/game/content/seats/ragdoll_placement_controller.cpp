/*
 * Searches for vehicles round a dragged ragdoll and holds on to a seat until the drop. OnDrag
 * starts the search on the detector, whose results come back through OnSearchPerformed and set the
 * candidate seat; OnDrop ends the search and hands the candidate over. The tint is asked for when
 * there is a candidate and no rotation is going on, so the start or end of a rotation updates it
 * too.
 */
#include "game/content/seats/ragdoll_placement_controller.h"

#include "engine/injection/container.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/objects/colors/color_data.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/physics/search_strategies.h"

namespace plonx {

void RagdollPlacementController::Validate() {
    FillFromNode(_ojectCollisionsController);
    FillFromNode(_objectCollisionsDetector);
}

void RagdollPlacementController::Construct(Container& container) {
    container.Fill(_objectColorService);
    _interactionMergeManager = container.TryResolve<InteractionMergeManager>();
}

void RagdollPlacementController::OnDrag() {
    if (!_objectCollisionsDetector) {
        return;
    }
    ObjectCollisionsDetector& detector = *_objectCollisionsDetector;
    // Built on the first call that has a detector, whose target limit it takes; later calls pass
    // the same strategy again.
    if (!_search) {
        _search = std::make_shared<BoxSearchStrategy>(GetNode(), _searchBox, detector.MaxTargets());
    }
    // A drag calls this at each move, and the flag lets only the first call subscribe: over ten
    // moves the exchange returns false once and true nine times. OnDrop clears the flag for the
    // next drag.
    if (!std::exchange(_isListening, true)) {
        detector.OnSearchPerformed.Subscribe(this, &RagdollPlacementController::OnSearchPerformed);
        if (_interactionMergeManager) {
            _interactionMergeManager->OnActionStarted.Subscribe(this,
                                                                &RagdollPlacementController::OnInteractionChanged);
            _interactionMergeManager->OnActionEnded.Subscribe(this, &RagdollPlacementController::OnInteractionChanged);
        }
    }
    detector.StartSearching(_search, {}, MaskOf(GameObjectPhysicsLayer::Vehicles));
}

DriveRagdollController* RagdollPlacementController::OnDrop() {
    if (_objectCollisionsDetector) {
        _objectCollisionsDetector->TryToStopSearching();
        _objectCollisionsDetector->OnSearchPerformed.Unsubscribe(this);
    }
    if (_interactionMergeManager) {
        _interactionMergeManager->OnActionStarted.Unsubscribe(this);
        _interactionMergeManager->OnActionEnded.Unsubscribe(this);
    }
    _isListening = false;
    // The candidate is emptied before the colours are updated, so UpdateColors sees no seat and
    // switches the tint off. In the other order the ragdoll could stay tinted after the drop.
    DriveRagdollController* seat = std::exchange(_driveRagdollController, nullptr).Get();
    UpdateColors();
    return seat;
}

void RagdollPlacementController::OnSearchPerformed(std::span<const Ref<Node>> found) {
    for (const Ref<Node>& node : found) {
        _driveRagdollController = node ? node->GetComponentInParent<DriveRagdollController>() : nullptr;
    }
}

void RagdollPlacementController::OnInteractionChanged(InteractionCode code) {
    if (code == InteractionCode::ObjectRotation) {
        UpdateColors();
    }
}

// Without a merge manager nothing counts as a rotation, and the tint depends on the seat alone.
bool RagdollPlacementController::IsBeingRotated() const {
    return _interactionMergeManager && _interactionMergeManager->HasInteractionKeys({InteractionCode::ObjectRotation});
}

void RagdollPlacementController::UpdateColors() {
    if (!_objectColorService) {
        return;
    }
    _objectColorService->ShowTint(Keeper(), _driveRagdollController && !IsBeingRotated(), EquipAvailColor,
                                  EquipAvailAlpha, ChangeColorInvokerType::GhostEquip);
}

}  // namespace plonx
