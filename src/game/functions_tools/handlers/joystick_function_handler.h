#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

class EquipmentGUI;
class JoystickGUI;

/// Opens the joystick window for the object's steerable part, and closes it again. The window closes when the
/// equipment window opens.
class JoystickFunctionHandler final : public GuiFunctionHandler<JoystickFunctionData> {
public:
    /// The joystick window registers itself when it is built.
    void SetJoystickGUI(JoystickGUI& window);
    /// The equipment window registers itself when it is built.
    void SetEquipmentGUI(EquipmentGUI& window);

    bool IsShown() const;

private:
    bool GetCurrentFunctionStateAtTargetObject(const JoystickFunctionData&, InteractableObject*) override {
        return IsShown();
    }
    void HandleFunctionInternal(InteractableObject* invoker) override;

    Ref<JoystickGUI> _joysticGUI;
    Ref<EquipmentGUI> _equipmentGUI;
};

}  // namespace plonx
