#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

class EquipmentGUI;
class RagdollController;

/// Opens and closes the window in which a ragdoll is dressed and armed.
class ChangeEquipmentFunctionHandler final : public GuiFunctionHandler<ChangeEquipmentFunctionData> {
public:
    /// The window registers itself. From then on each of its openings and closings is reported.
    void SetEquipmentGUI(EquipmentGUI& window);

    /// Does nothing for a ragdoll that has no hit points left.
    void EnableEquipmentGUI(RagdollController& ragdoll) const;

    /// The same, unless the window is shown already.
    void TryEnableEquipmentGUI(RagdollController& ragdoll) const;

    void Disable() const;

private:
    bool GetCurrentFunctionStateAtTargetObject(const ChangeEquipmentFunctionData&, InteractableObject*) override {
        return IsShown();
    }
    void HandleFunctionInternal(InteractableObject* invoker) override;

    bool IsShown() const;

    Ref<EquipmentGUI> _equipmentGUI;
};

}  // namespace plonx
