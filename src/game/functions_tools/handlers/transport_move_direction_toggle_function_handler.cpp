/*
 * Starts or stops the wheel controllers of an object together, depending on whether any of them
 * already drives in the function's direction.
 */
#include "game/functions_tools/handlers/transport_move_direction_toggle_function_handler.h"

#include <algorithm>

#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/functions_tools/functions/object_lookup.h"

namespace plonx {

bool TransportMoveDirectionToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(
    const TransportMoveDirectionToggleFunctionData& data, InteractableObject* target) {
    return std::ranges::any_of(
        AllInObject<TransportWheelsController>(target),
        [&](const TransportWheelsController* wheels) { return wheels->CurrentMoveDirection() == data.MoveDirection; });
}

void TransportMoveDirectionToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Asked once, before the loop, because stopping or starting the first wheels would change the
    // answer for the rest. If one set drives this way and another stands still, both are stopped.
    const bool wasDriving = IsOnAt(invoker);
    for (TransportWheelsController* wheels : AllInObject<TransportWheelsController>(invoker)) {
        if (wasDriving) {
            wheels->Stop();
        } else {
            wheels->Move(CachedFunctionData->MoveDirection);
        }
    }
}

}  // namespace plonx
