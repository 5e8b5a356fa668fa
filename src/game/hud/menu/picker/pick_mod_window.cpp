/*
 * Each Open lets the base window open first and then sets the title and tiles from the mods
 * library, even if nothing has changed. The close button goes through the facade, or hides the
 * node when there is none.
 */
#include "game/hud/menu/picker/pick_mod_window.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/menu/ui_mod_buttons.h"

namespace plonx {

void PickModWindow::Open(const WindowDataPtr& data) {
    menu::Window<WindowData>::Open(data);
    SetupMods();
}

void PickModWindow::SetupMods() {
    Text->SetText(_modsDataLibrary->WindowText);
    _buttonsController->Initialize(*_modsDataLibrary);
}

void PickModWindow::Start() {
    _closeButton->OnClick.Subscribe(this, &PickModWindow::OnCloseClicked);
}

void PickModWindow::OnCloseClicked() {
    if (WindowsFacade* facade = Facade()) {
        facade->Close();
    } else {
        GetNode().SetActive(false);
    }
}

}  // namespace plonx
