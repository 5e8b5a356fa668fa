/*
 * Follows one loose weapon at a time from the press that picks it until a finger lifts or the
 * weapon's object is destroyed. A press looks through the touched objects, and the first weapon
 * found is told to track that finger while the merge manager is told that a weapon workflow is
 * running. Both ways of ending go through EndWorkflow, which closes that action and forgets the
 * weapon.
 */
#include "game/functions_tools/aiming/weapon_input_service.h"

#include <algorithm>

#include "game/functions_tools/functions/interactable_object.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/dragging/drag_ragdoll.h"
#include "game/ragdolls/equipment/abstract_weapon_input.h"

namespace plonx {

namespace {

bool IsBone(const Ref<Node>& object) {
    return object && object->GetComponent<DragRagdoll>();
}

// The touched node needs an InteractableObject, but the weapon itself may sit elsewhere in the
// same object, as the search starts from its root.
AbstractWeaponInput* WeaponOf(const Ref<Node>& object) {
    auto* part = object ? object->GetComponent<InteractableObject>() : nullptr;
    return part && part->Keeper() ? part->Keeper()->TryToGetFirstComponentOfTypeInRoot<AbstractWeaponInput>(true)
                                  : nullptr;
}

}  // namespace

WeaponInputService::WeaponInputService(InteractionMergeManager& mergeManager, IntersectionHandler& intersectionHandler)
    : _mergeManager(mergeManager) {
    intersectionHandler.OnPointerDownIntersectionsData.Subscribe(this, &WeaponInputService::OnPointerDown);
    intersectionHandler.OnPointerUpIntersectionsData.Subscribe(this, &WeaponInputService::StopAiming);
}

void WeaponInputService::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections) {
    // One bone under the finger is enough to refuse the press, even when a weapon lies there as
    // well.
    if (intersections.IsContainsUI || std::ranges::any_of(intersections.Objects, IsBone)) {
        return;
    }
    for (const Ref<Node>& object : intersections.Objects) {
        if (AbstractWeaponInput* weapon = WeaponOf(object)) {
            StartAiming(*weapon, *finger);
            return;
        }
    }
}

void WeaponInputService::StartAiming(AbstractWeaponInput& weapon, const InputData& finger) {
    // A second finger may press another weapon before the first lifts. The old workflow is closed
    // first, so that each AddAction is matched by one EndAction.
    StopAiming();
    _cachedInputController = weapon;
    _cashedObjectController = weapon.FindAtRoot<ObjectController>();
    if (_cashedObjectController) {
        // Destruction goes straight to EndWorkflow, with no call to the weapon that is going.
        _cashedObjectController->OnDestroyed.Subscribe(this, &WeaponInputService::EndWorkflow);
    }
    weapon.StartTrackingInput(finger.Id, false);
    _mergeManager.AddAction(InteractionCode::WeaponWorkflow);
}

void WeaponInputService::StopAiming() {
    if (_cachedInputController) {
        _cachedInputController->StopTrackingInput();
        EndWorkflow();
    }
}

void WeaponInputService::EndWorkflow() {
    _mergeManager.EndAction(InteractionCode::WeaponWorkflow);
    _cachedInputController = nullptr;
    // Without this, the later destruction of a weapon that was let go would end the workflow of
    // the one aimed by then.
    if (ObjectController* watched = std::exchange(_cashedObjectController, nullptr).Get()) {
        watched->OnDestroyed.Unsubscribe(this);
    }
}

}  // namespace plonx
