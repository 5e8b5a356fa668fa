/*
 * Shows one mod's record and lets the player install, update, play, delete or share it. Opening
 * hides the page, fetches the record and shows the page once the record is in or a short wait has
 * passed. Everything that resumes after a wait first compares itself with the current opening or
 * mod id, because the player may have moved on meanwhile. The load status decides both how the
 * status button looks and what a click on it does.
 */
#include "game/online/store/mode_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/scene_switcher.h"
#include "game/locations/data/location_data_library.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"
#include "game/saves/format/save_data.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

namespace {

/// Until a slow record is in, the page shows what it had.
constexpr float LongestHiddenWait = 0.5f;

}  // namespace

void ModStatusButton::SetStyle(ModeLoadStatus status) {
    // Takes the first style listed for the state, so a second entry for the same state has no
    // effect.
    const auto style = std::ranges::find(_styles, status, &ModStatusButtonData::Status);
    if (style == _styles.end()) {
        throw std::out_of_range(fmt::format("The status button has no style for state {}", static_cast<int>(status)));
    }
    _image->Color = style->Color;
    _text->SetText(style->Text);
}

void ModeView::Construct(Container& container) {
    container.Fill(_bundleManager, _authorisationService);
    _customSceneManager = &container.Resolve<ISceneSwitcher>();
}

void ModeView::Awake() {
    _deleteButton->OnClick.Subscribe(this, &ModeView::DeleteCurrentMode);
    SetButtonsLive(false);
}

void ModeView::OnOpen(const std::string& elementID) {
    _openedId = elementID;
    // With no record HasRecord is false, so the click handlers return early until SetupModInfo
    // stores the new one.
    _modData = nullptr;
    SetButtonsLive(false);
    Opening(elementID, ++_openings);
}

void ModeView::OnClose() {
    _loadStatus = ModeLoadStatus::Unloaded;
    // Outdates an Opening that still waits: opened as number 1, it finds 2 after the close and
    // returns without showing the page.
    ++_openings;
}

Task<> ModeView::Opening(std::string elementID, int opening) {
    GetNode().SetActive(false);
    const Task<> setup = SetupModInfo(elementID);
    const Task<> delay = HiddenWait();
    // Whichever ends first goes on: a record that comes in 0.1 seconds shows the page then, a
    // slower one lets it show after 0.5.
    co_await AnyOf({setup, delay});
    if (opening != _openings) {
        co_return;
    }
    if (setup.HasFailed()) {
        try {
            // Result is called only to rethrow the stored failure, so that it can be logged. The
            // page stays hidden.
            setup.Result();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        co_return;
    }
    GetNode().SetActive(true);
    if (setup.IsRunning()) {
        // A failure after the page has shown is still the player's to know of in the log.
        try {
            co_await setup;
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

Task<> ModeView::SetupModInfo(std::string elementID) {
    ModDataPtr record = co_await _bundleManager->GetModeData(elementID);
    if (!record) {
        Log::Error("Mode with id: {} has not been found", elementID);
        co_return;
    }
    // With mod A opened and then mod B, A's record may arrive last. It no longer matches the
    // opened id and is dropped, so it cannot overwrite B.
    if (elementID != _openedId) {
        co_return;
    }
    // The record has to be stored first, as FillupUI and the status lookup read it. The buttons go
    // live last, when the status that a click acts on is known.
    _modData = std::move(record);
    FillupUI();
    UpdateButtonStatus(_bundleManager->GetModeStatus(elementID, _modData->Version));
    SetButtonsLive(true);
}

void ModeView::FillupUI() {
    _nameText->SetText(_modData->Name);
    _descriptionText->SetText(_modData->Description);
    _sizeText->SetText(_modData->Size);
    _releaseDateText->SetText(_modData->ReleaseDate);
    _lastUpdateText->SetText(_modData->UpdateDate);
    _authorIdText->SetText(fmt::format("{}{}", _authorTemplateIdText, _modData->AuthorId));
    _modIdText->SetText(fmt::format("{}{}", _modTemplateIdText, _modData->Id));
    _updateDescriptionText->SetText(_modData->UpdateDescription);
    // Ends the load for the mod shown before, so that two pictures do not compete for the same
    // image.
    _screenshotLoad.Stop();
    _screenshotLoad = ShowScreenshot(_bundleManager->GetBundleScreen(_modData), _modData->Id);
}

Task<> ModeView::HiddenWait() {
    co_await Seconds(LongestHiddenWait);
}

Task<> ModeView::ShowScreenshot(Task<SpritePtr> screen, std::string id) {
    try {
        SpritePtr sprite = co_await screen;
        // Checked after the wait, because the page may have turned to another mod while the
        // picture loaded. A null picture leaves the present one in place.
        if (sprite && HasRecord() && _modData->Id == id) {
            _modPreviewImage->Sprite = std::move(sprite);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ModeView::UpdateButtonStatus(ModeLoadStatus status) {
    _loadStatus = status;
    _modStatusButton->SetStyle(status);
    // Deleting is offered only in the two states in which there is an installed bundle, outdated
    // or current.
    _deleteButton->GetNode().SetActive(status == ModeLoadStatus::NeedUpdate || status == ModeLoadStatus::Ready);
}

void ModeView::SetButtonsLive(bool live) {
    // Controls that are not assigned count as null here and are skipped below.
    for (UiButton* button : {_modStatusButton ? _modStatusButton->GetNode().GetComponent<UiButton>() : nullptr,
                             _deleteButton.Get(), _shareButton.Get()}) {
        if (button) {
            button->Interactable = live;
        }
    }
}

void ModeView::StatusButtonClicked() {
    if (!HasRecord()) {
        return;
    }
    switch (_loadStatus) {
        case ModeLoadStatus::Unloaded:
        case ModeLoadStatus::NeedUpdate:
            // Set before the download starts, so that another click lands in the Loading case and
            // does not start a second one.
            UpdateButtonStatus(ModeLoadStatus::Loading);
            Download(_modData);
            return;
        case ModeLoadStatus::Loading:
            return;
        case ModeLoadStatus::Ready:
            PreviewMode();
            return;
    }
}

// Holds its own reference to the record, so the id stays usable after the page has dropped or
// replaced _modData. The analytics count a finished download even if the page has moved on.
Task<> ModeView::Download(ModDataPtr record) {
    const bool hasLoaded = co_await _bundleManager->LoadBundle(record->Id);
    if (hasLoaded) {
        AnalyticsManager::LoadAnyMod();
        AnalyticsManager::DownloadMod(record->Id);
    }
    // The page may show another mod by now, which this download does not concern.
    if (HasRecord() && _modData->Id == record->Id) {
        OnBundleLoadFinished(hasLoaded);
    }
}

void ModeView::OnBundleLoadFinished(bool hasLoaded) {
    if (hasLoaded) {
        UpdateButtonStatus(ModeLoadStatus::Ready);
    } else {
        // A failed update leaves the state at NeedUpdate if the manager still has the mod, and a
        // failed first install goes back to Unloaded. Either way the next click tries again.
        UpdateButtonStatus(_bundleManager->HasLoadedMod(_modData->Id) ? ModeLoadStatus::NeedUpdate
                                                                      : ModeLoadStatus::Unloaded);
    }
}

void ModeView::PreviewMode() {
    if (!HasRecord()) {
        return;
    }
    const std::optional<LibraryModData> mod = _bundleManager->GetRegisteredModData(_modData->Id);
    // Both an unregistered mod and one without a save end here, before the scene is switched.
    if (!mod || !mod->Save) {
        Log::Error("The mod {} cannot be played: its file holds no construction", _modData->Id);
        return;
    }
    _customSceneManager->LoadLocationScene(_locationDataContainer->LocationData(), mod->Save);
}

void ModeView::DeleteCurrentMode() {
    if (!HasRecord()) {
        return;
    }
    _bundleManager->RemoveBundle(_modData->Id);
    // This also hides the delete button, and the next click on the status button downloads the mod
    // again.
    UpdateButtonStatus(ModeLoadStatus::Unloaded);
}

void ModeView::ShareButtonClicked() {
    if (!HasRecord()) {
        return;
    }
    // The text takes one line and the link the next, in the form root?key=id.
    NetworkUtils::Share(fmt::format("{}\n{}?{}={}", ShareText, NetworkConsts::DeeplinkRoot(),
                                    NetworkConsts::BundleLinkKey, _modData->Id));
}

}  // namespace plonx
