/*
 * Closes through the windows facade if there is one, so that the facade takes part in the change,
 * and closes itself otherwise.
 */
#include "game/ads/tickets/tickets_window.h"

#include "engine/ui/controls/ui_button.h"
#include "game/hud/menu/windows/windows_facade.h"

namespace plonx {

void TicketsWindow::Awake() {
    _closeButton->OnClick.Subscribe(this, &TicketsWindow::OnCloseClicked);
}

void TicketsWindow::OnCloseClicked() {
    if (WindowsFacade* facade = Facade()) {
        facade->Close();
    } else {
        Close();
    }
}

}  // namespace plonx
