/*
 * Locks the delete button at start, then copies each new state of the toggle into it; the
 * listeners of all three controls are cleared on destruction.
 */
#include "game/hud/menu/account/popup_with_check_box.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"

namespace plonx {

void PopupWithCheckBox::ChangeInteractableButton(bool state) {
    _deleteButton->Interactable = state;
}

void PopupWithCheckBox::Start() {
    ChangeInteractableButton(false);
    _toggle->OnValueChanged.Subscribe(this, &PopupWithCheckBox::OnToggleStateChanged);
}

void PopupWithCheckBox::OnDestroy() {
    _toggle->OnValueChanged.Clear();
    _deleteButton->OnClick.Clear();
    _closeButton->OnClick.Clear();
}

}  // namespace plonx
