/*
 * Passes a ragdoll's drag on to its placement controller and, at the drop, seats the ragdoll if
 * the seat found is close enough.
 */
#include "game/content/seats/ragdoll_placement_ghost_controller.h"

#include "engine/physics/body.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/content/seats/ragdoll_placement_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {

void RagdollPlacementGhostController::Validate() {
    FillFromNode(_placementController);
    FillFromNode(Rigidbody);
    LinkAbove(GetNode(), _ragdollController);
}

void RagdollPlacementGhostController::OnDrag() const {
    if (_placementController) {
        _placementController->OnDrag();
    }
}

void RagdollPlacementGhostController::OnDrop() {
    if (GetNode().IsBeingDestroyed() || !_placementController) {
        return;
    }
    // This call also ends the search, so it comes before the distance check. The limit is squared:
    // at 35, a seat 5 away (25) is taken and one 6 away (36) is not.
    DriveRagdollController* seat = _placementController->OnDrop();
    if (seat && _ragdollController &&
        LengthSquared(seat->GetNode().Position() - GetNode().Position()) <= _exitDistance) {
        seat->PlaceRagdollInDriverSeat(*_ragdollController, Rigidbody.Get());
    }
}

}  // namespace plonx
