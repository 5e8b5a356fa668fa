/*
 * Connects the optional close button to a handler that switches off the main panel; an override of
 * `OnAwake` must call this one to keep that.
 */
#include "game/input_ui/popups/base_window.h"

#include "engine/ui/controls/ui_button.h"

namespace plonx {

void BaseWindow::OnAwake() {
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, &BaseWindow::OnCloseButtonClicked);
    }
}

void BaseWindow::OnCloseButtonClicked() {
    mainPanel->SetActive(false);
}

}  // namespace plonx
