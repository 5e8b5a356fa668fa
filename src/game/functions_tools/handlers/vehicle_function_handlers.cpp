/*
 * Handles two vehicle buttons: one lets the driver out of the first seat found at the object's
 * root and does nothing without a seat, the other switches the weapons there together.
 */
#include "game/functions_tools/handlers/vehicle_function_handlers.h"

#include <algorithm>

#include "game/content/joystick/transport_weaponry_controller.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/functions_tools/functions/object_lookup.h"

namespace plonx {

void ExitFromCarFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (auto* seat = FirstAtRoot<DriveRagdollController>(invoker)) {
        seat->ExitFromCar();
    }
}

bool TransportShootToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(const TransportShootToggleFunctionData&,
                                                                                InteractableObject* target) {
    return std::ranges::any_of(AllAtRoot<TransportWeaponryController>(target),
                               &TransportWeaponryController::IsActivated);
}

void TransportShootToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Read before the loop, so that the weapons get one common state. With one of three firing,
    // the call turns off the three, and the next one turns them on.
    const bool isOn = IsOnAt(invoker);
    for (TransportWeaponryController* weaponry : AllAtRoot<TransportWeaponryController>(invoker)) {
        weaponry->ChangeActivatedState(!isOn);
    }
}

}  // namespace plonx
