/*
 * Links the naming function to its input window: using it on an object opens the window, or closes
 * it if it is already open. The window registers through AssignAddNamePanel and later hands the
 * typed text to SetName, which puts it on a label at the object's root.
 */
#include "game/functions_tools/names/add_name_function_handler.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/names/name_panel_factory.h"
#include "game/functions_tools/names/set_object_name_input_panel.h"
#include "game/objects/object_controller.h"

namespace plonx {

void AddNameFunctionHandler::AssignAddNamePanel(SetObjectNameInputPanel& window) {
    _setObjectNameInputPanel = window;
    window.OnClosed.Subscribe(this, [this] { InvokeOnFunctionStateUpdatedEvent(); });
}

void AddNameFunctionHandler::SetName(InteractableObject* target, std::string name) {
    // At the root, because a piece of an extended object may be removed.
    if (auto* root = FirstAtRoot<ObjectController>(target)) {
        // An existing label is renamed. For a new one, the null runtime model tells the factory
        // that it does not come from a save.
        auto* label = root->FindSibling<ObjectNamePanel>();
        (label ? label : _namePanelFactory.Create(*root, CachedFunctionData, nullptr))->SetName(std::move(name));
    }
    // This stands outside the branch, so the window closes even if no root was found.
    _setObjectNameInputPanel->DisablePanel();
}

bool AddNameFunctionHandler::GetCurrentFunctionStateAtTargetObject(const AddNameFunctionData&, InteractableObject*) {
    return _setObjectNameInputPanel && _setObjectNameInputPanel->IsActive();
}

void AddNameFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (IsOnAt(invoker)) {
        _setObjectNameInputPanel->DisablePanel();
    } else if (invoker) {
        _setObjectNameInputPanel->EnablePanel(*invoker);
    }
}

}  // namespace plonx
