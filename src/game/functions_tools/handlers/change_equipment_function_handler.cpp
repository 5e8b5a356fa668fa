/*
 * A press on an object closes the equipment window if it is shown, and otherwise opens it for the
 * ragdoll at the object's root. The window holds the open state, which is read through IsShown,
 * and its change event is passed on as this function's own state update. Until a window has been
 * set, presses change nothing and the function reads as off.
 */
#include "game/functions_tools/handlers/change_equipment_function_handler.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"
#include "game/ragdolls/ragdoll_controller.h"

namespace plonx {

void ChangeEquipmentFunctionHandler::SetEquipmentGUI(EquipmentGUI& window) {
    // A replaced window would otherwise go on reporting its openings and closings through this
    // handler.
    if (_equipmentGUI) {
        _equipmentGUI->OnIsEnabledStateChanged.Unsubscribe(this);
    }
    _equipmentGUI = window;
    window.OnIsEnabledStateChanged.Subscribe(this, [this] { InvokeOnFunctionStateUpdatedEvent(); });
}

void ChangeEquipmentFunctionHandler::EnableEquipmentGUI(RagdollController& ragdoll) const {
    if (_equipmentGUI && ragdoll.ObjectHealthController->RuntimeModel()->CurrentHp > 0) {
        _equipmentGUI->ShowAsync(std::make_shared<EquipmentGUIShowParams>(ragdoll));
    }
}

void ChangeEquipmentFunctionHandler::TryEnableEquipmentGUI(RagdollController& ragdoll) const {
    if (!IsShown()) {
        EnableEquipmentGUI(ragdoll);
    }
}

void ChangeEquipmentFunctionHandler::Disable() const {
    if (_equipmentGUI) {
        _equipmentGUI->HideAsync();
    }
}

void ChangeEquipmentFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Closing ignores the invoker: while the window shows one ragdoll, a press on another only
    // closes it.
    if (IsShown()) {
        Disable();
    } else if (auto* ragdoll = FirstAtRoot<RagdollController>(invoker)) {
        EnableEquipmentGUI(*ragdoll);
    }
}

bool ChangeEquipmentFunctionHandler::IsShown() const {
    return _equipmentGUI && _equipmentGUI->State();
}

}  // namespace plonx
