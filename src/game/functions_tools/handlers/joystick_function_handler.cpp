/*
 * Switches the joystick window for the steerable controller at the pressed object's root, and
 * hides it when the equipment window opens. Both windows are handed in from outside, and presses
 * do nothing until the joystick window has been set.
 */
#include "game/functions_tools/handlers/joystick_function_handler.h"

#include "game/content/joystick/joystic_base_controller.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"

namespace plonx {

void JoystickFunctionHandler::SetJoystickGUI(JoystickGUI& window) {
    _joysticGUI = window;
}

void JoystickFunctionHandler::SetEquipmentGUI(EquipmentGUI& window) {
    if (_equipmentGUI) {
        _equipmentGUI->OnIsEnabledStateChanged.Unsubscribe(this);
    }
    _equipmentGUI = window;
    window.OnIsEnabledStateChanged.Subscribe(this, [this](bool isShown) {
        // This works one way only: opening the joystick window does not hide the equipment window
        // here.
        if (isShown && IsShown()) {
            _joysticGUI->HideAsync();
        }
    });
}

bool JoystickFunctionHandler::IsShown() const {
    return _joysticGUI && _joysticGUI->State();
}

void JoystickFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (!_joysticGUI) {
        return;
    }
    // Closing is tried first and needs no steerable part, so a press on any object can close the
    // window.
    if (IsShown()) {
        _joysticGUI->HideAsync();
    } else if (auto* steered = FirstAtRoot<JoysticBaseController>(invoker)) {
        _joysticGUI->ShowAsync(std::make_shared<JoystickGUIShowParams>(*steered));
    }
}

}  // namespace plonx
