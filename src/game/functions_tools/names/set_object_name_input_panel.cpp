/*
 * Runs the window for typing a name. Construct registers it with the handler, which opens it
 * through EnablePanel for a given object. The save button and submitting the field both pass the
 * text to the handler's SetName, which then closes the window.
 */
#include "game/functions_tools/names/set_object_name_input_panel.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/names/add_name_function_handler.h"

namespace plonx {

void SetObjectNameInputPanel::Construct(Container& services) {
    Window::Construct(services);
    services.Fill(_addNameFunctionHandler);
    _addNameFunctionHandler->AssignAddNamePanel(*this);
}

void SetObjectNameInputPanel::Init() {
    save->OnClick.Subscribe(this, &SetObjectNameInputPanel::Save);
    addingNameField->OnSubmit.Subscribe(this, &SetObjectNameInputPanel::Save);
    close->OnClick.Subscribe(this, &SetObjectNameInputPanel::DisablePanel);
    container->SetActive(false);
}

void SetObjectNameInputPanel::EnablePanel(InteractableObject& invoker) {
    _cachedTarget = invoker;
    _isActive = true;
    addingNameField->SetText("");
    container->SetActive(true);
    addingNameField->Focus();
}

void SetObjectNameInputPanel::DisablePanel() {
    // The flag is cleared before OnClosed fires, so a subscriber that asks IsActive gets false. A
    // call on a closed window fires nothing.
    if (std::exchange(_isActive, false)) {
        container->SetActive(false);
        OnClosed.Fire();
    }
}

void SetObjectNameInputPanel::Save() const {
    _addNameFunctionHandler->SetName(_cachedTarget.Get(), addingNameField->Text());
}

}  // namespace plonx
