/*
 * Switches the store between the release list and the page of one mod, and swaps the song as the
 * window is enabled and disabled. The window data picks the first page, and without data the list
 * opens. ChangeWindow closes both pages before it opens one, while the way back from a mod wakes
 * the list through ActivateView instead of opening it anew.
 */
#include "game/online/store/mod_store_window.h"

#include <stdexcept>

#include "engine/ui/controls/ui_button.h"
#include "game/common/presentation/audio_controller.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/online/store/latest_release_view.h"
#include "game/online/store/mode_view.h"

namespace plonx {

void ModStoreWindow::Open(const WindowDataPtr& data) {
    menu::Window<ModStoreWindowData>::Open(data);
    if (_windowData) {
        ChangeWindow(_windowData->ModStorePage, _windowData->OpenIdElement);
    } else {
        OpenList();
    }
}

void ModStoreWindow::ChangeWindow(ModStorePage page, const std::string& elementID) {
    _latestReleaseView->Close();
    _modeView->Close();
    switch (page) {
        case ModStorePage::General:
            return;
        case ModStorePage::LatestRelease:
            _latestReleaseView->Open(elementID);
            return;
        case ModStorePage::ModeView:
            _modeView->Open(elementID);
            return;
    }
    // Each known page returns above, so only a value outside the enum gets here, with both pages
    // already closed.
    throw std::out_of_range("page");
}

void ModStoreWindow::ReturnToList() {
    _latestReleaseView->ActivateView();
    _modeView->Close();
}

void ModStoreWindow::OnCloseClicked() {
    if (WindowsFacade* facade = Facade()) {
        facade->ChangeWindow(WindowType::MainWindow);
    }
}

void ModStoreWindow::Start() {
    _latestReleaseButton->OnClick.Subscribe(this, &ModStoreWindow::OpenList);
    _modeViewCloseButton->OnClick.Subscribe(this, &ModStoreWindow::ReturnToList);
    _closeButton->OnClick.Subscribe(this, &ModStoreWindow::CloseWindow);
}

void ModStoreWindow::CloseWindow() {
    if (WindowsFacade* facade = Facade()) {
        facade->Close();
    }
}

void ModStoreWindow::OnEnable() {
    if (_audioController && _audioController->AudioSource) {
        // Kept before the swap, since SwapSong overwrites the clip on the same source.
        _cashedAudioClip = _audioController->AudioSource->Clip();
        SwapSong(_modstoreAudioClip);
    }
}

void ModStoreWindow::OnDisable() {
    if (_audioController && _audioController->AudioSource && _cashedAudioClip) {
        // The exchange empties the field, so a second disable without an enable in between leaves
        // the song alone.
        SwapSong(std::exchange(_cashedAudioClip, nullptr));
    }
}

// Uses the controller and its source unchecked; both callers test them first.
void ModStoreWindow::SwapSong(const AudioClipPtr& clip) {
    _audioController->AudioSource->SetClip(clip);
    _audioController->StartSongCoroutine();
}

}  // namespace plonx
