/*
 * Switches one shared temperature panel: a press closes it while the function is on, and otherwise
 * opens it on the first temperature controller found in the pressed object. An object without such
 * a controller only leaves a warning in the log.
 */
#include "game/functions_tools/handlers/change_temperature_function_handler.h"

#include "engine/core/log.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/panels/change_temperature_function_panel.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

ChangeTemperatureFunctionHandler::ChangeTemperatureFunctionHandler(ChangeTemperatureFunctionPanel& panel)
    : _changeTemperaturePanel(panel) {}

void ChangeTemperatureFunctionHandler::Disable() const {
    _changeTemperaturePanel->DisablePanel();
}

bool ChangeTemperatureFunctionHandler::GetCurrentFunctionStateAtTargetObject(const ChangeTemperatureFunctionData&,
                                                                             InteractableObject*) {
    // The target plays no part, so while the panel is open the function reads as on for every
    // object.
    return _changeTemperaturePanel->IsEnabled();
}

void ChangeTemperatureFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (IsOnAt(invoker)) {
        Disable();
    } else if (const auto* temperature = FirstInObject<ObjectTemperatureController>(invoker)) {
        // The panel is given the object's first InteractableObject, which need not be the pressed
        // one.
        _changeTemperaturePanel->EnablePanel(*temperature, CachedFunctionData,
                                             *FirstInObject<InteractableObject>(invoker));
    } else {
        Log::Warning("Try to call change temperature but ObjectTemperatureController is null");
    }
}

}  // namespace plonx
