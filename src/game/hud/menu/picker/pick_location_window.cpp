/*
 * Each setup sets the title and has the buttons controller rebuild its list. Only the list of
 * saves can bring up the notice, either at once or when the controller reports that its last tile
 * was deleted. Opening sets the scroll position, and closing goes through the facade if there is
 * one.
 */
#include "game/hud/menu/picker/pick_location_window.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"
#include "game/hud/menu/windows/windows_facade.h"

namespace plonx {

void PickLocationWindow::NewSceneSetup() {
    SetText("choose your world");
    UILocationLoaderButtonsController->ShowEmptyLocations();
}

void PickLocationWindow::PresetsSetup() {
    SetText("play your preset");
    UILocationLoaderButtonsController->ShowPresets();
}

void PickLocationWindow::SavesSetup() {
    SetText("Load Saved Scene");
    UILocationLoaderButtonsController->ShowSavedLocations();
    // The controller's event fires only after a deletion, so a list that is empty from the start
    // is caught here.
    if (UILocationLoaderButtonsController->SpawnedButtons().empty()) {
        OnSavedScenesEmpty();
    }
}

void PickLocationWindow::SetText(std::string_view worldText) {
    Text->SetText(worldText);
    NoSavedText->SetActive(false);
}

void PickLocationWindow::Start() {
    UILocationLoaderButtonsController->OnSpawnedButtonsClear.Subscribe(this, &PickLocationWindow::OnSavedScenesEmpty);
    _closeButton->OnClick.Subscribe(this, &PickLocationWindow::OnCloseClicked);
}

void PickLocationWindow::OnOpened() {
    // An id made of blanks alone counts as none and scrolls to the start.
    if (_windowData && _windowData->OpenIdElement.find_first_not_of(" \t\r\n") != std::string::npos) {
        UILocationLoaderButtonsController->ScrollTo(_windowData->OpenIdElement);
    } else {
        UILocationLoaderButtonsController->ScrollToStart();
    }
}

void PickLocationWindow::OnCloseClicked() {
    if (WindowsFacade* facade = Facade()) {
        facade->Close();
    } else {
        HideWindow();
    }
}

}  // namespace plonx
