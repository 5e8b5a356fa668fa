/*
 * Turns the end of a drag into handing an item to a ragdoll. SetupDrag starts the ghost's watch
 * for a ragdoll under the item, and OnDrop ends it and takes the ragdoll it found.
 * TryGiveEquipment then offers the item first as a weapon and then as clothing; only if one is
 * accepted are the selection cleared and the equipment window asked for. An item already worn or
 * held skips all of this.
 */
#include "game/ragdolls/equipment/dragging/draggable_ragdoll_equipment.h"

#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/node.h"
#include "game/common/signals.h"
#include "game/functions_tools/handlers/change_equipment_function_handler.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/ragdolls/equipment/dragging/ragdoll_equipment_ghost_controller.h"
#include "game/ragdolls/equipment/items/clothing_equipment.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {

void DraggableRagdollEquipment::Construct(Container& container) {
    container.Fill(_objectDestructionService, _signalBus);
    _equipmentFunctionHandler = container.TryResolve<ChangeEquipmentFunctionHandler>();
}

void DraggableRagdollEquipment::Awake() {
    LinkBelow(GetNode(), ObjectController);
    LinkBelow(GetNode(), ragdollEquipment);
    LinkBelow(GetNode(), ragdollGhostEquipment);
}

bool DraggableRagdollEquipment::IsEquipped() const {
    return ragdollEquipment && ragdollEquipment->IsEquipped();
}

void DraggableRagdollEquipment::SetupDrag(Vec2 /*screenPosition*/) {
    if (!IsEquipped() && ragdollGhostEquipment) {
        ragdollGhostEquipment->OnDrag();
    }
}

void DraggableRagdollEquipment::OnDrop() {
    if (IsBeingDestroyed() || IsEquipped()) {
        return;
    }
    if (!ragdollEquipment) {
        Log::Error("{} THERE IS NO RagdollEqupment component!", GetNode().Name());
        return;
    }
    if (!ragdollGhostEquipment) {
        Log::Error("{} THERE IS NO RagdollGhostEqupment component!", GetNode().Name());
        return;
    }
    // Ends the watch even when nothing was found, so it is called before the result is judged.
    RagdollController* ragdoll = ragdollGhostEquipment->OnDrop();
    if (!ragdoll || !TryGiveEquipment(*ragdoll)) {
        return;
    }
    // First, since clearing a selection closes the windows of all functions.
    _signalBus->Fire<ObjectMenuSignals::OnEmptyClickSignal>();
    if (_equipmentFunctionHandler) {
        _equipmentFunctionHandler->TryEnableEquipmentGUI(*ragdoll);
    }
}

// `As` gives null for another kind of item, so a garment reaches TryTakeWeapon as null and has to
// be refused there for the clothing branch to run.
bool DraggableRagdollEquipment::TryGiveEquipment(RagdollController& ragdoll) const {
    RagdollEquipmentController& equipment = *ragdoll.EquipmentController;
    if (equipment.TryTakeWeapon(ragdollEquipment->As<RagdollWeapon>())) {
        return true;
    }
    if (ragdollEquipment->As<ClothingEquipment>() && equipment.TryEquipClothingEquipmentBox(*ragdollEquipment)) {
        // Only clothing loses its object here, and only after the ragdoll has accepted it; a
        // weapon taken above keeps its own.
        _objectDestructionService->DestroyByController(*ObjectController);
        return true;
    }
    Log::Warning("{} equipment is not found for {}", ObjectController->DefaultInitializationModel()->Id,
                 ragdoll.GetNode().Name());
    return false;
}

}  // namespace plonx
