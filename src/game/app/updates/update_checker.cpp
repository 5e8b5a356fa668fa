/*
 * Waits for the scene manager and the network, asks the platform about an update, and acts on the
 * answer. An update builds the popup from the stored template, sprite and root node, while a plain
 * "no" releases those three. Simulate builds the same popup without asking, so it depends on them
 * still being held.
 */
#include "game/app/updates/update_checker.h"

#include <stdexcept>

#include "engine/platform/platform.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/canvas/canvas.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/consts.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

UpdateChecker::UpdateChecker(TemplatePtr popupPrefab, SpritePtr backSprite, CustomSceneManager& sceneManager,
                             Canvas& canvas)
    : _popupPrefab(std::move(popupPrefab)),
      _backSprite(std::move(backSprite)),
      _root(canvas.GetNode()),
      _sceneManager(sceneManager) {}

Task<> UpdateChecker::Init() {
    // The wait ends as soon as one half fails: when loading is over, or while still loading once
    // the manager reports the main menu.
    co_await While([this] { return _sceneManager->IsLoading() && !_sceneManager->IsMainMenu(); });
    co_await Until(Platform::IsNetworkReachable);
    // An empty result means that no answer came. It shows nothing but keeps the popup's parts, so
    // Simulate still works afterwards.
    const std::optional<UpdateAvailability> availability = Platform::CheckForUpdate();
    if (!availability) {
        Log::Error("The check for an update got no answer");
    } else if (*availability >= UpdateAvailability::UpdateAvailable) {
        // The comparison relies on the order of the enumerators: UpdateAvailable and whatever
        // ranks above it open the popup.
        CreatePopup();
    } else {
        Dispose();
    }
}

void UpdateChecker::CreatePopup() {
    _cachedPopup = Instantiate(_popupPrefab, *_root);
    const ConfirmationPopupButtonData update(GetLocalised(UPDATE_KEY), UpdateApp,
                                             Consts::ConfirmationPopupButton::ConfirmColor);
    _cachedPopup->RequireComponent<ConfirmationPopup>().Initialize(
        GetLocalised(TITLE_KEY), GetLocalised(DESCRIPTION_KEY), update, std::nullopt, std::nullopt, false, _backSprite);
    _cachedPopup->SetLocalScale({1, 1, 1});
    AnalyticsManager::LogForceUpdateDisplayed();
}

std::string UpdateChecker::GetLocalised(std::string_view key) {
    if (key == TITLE_KEY) {
        return "GOOD NEWS!";
    }
    if (key == DESCRIPTION_KEY) {
        return "A new version of the game is available!\n Update now to get all the latest features and content!";
    }
    if (key == UPDATE_KEY) {
        return "UPDATE";
    }
    // Reached only by a key that matched none of the comparisons above.
    throw std::invalid_argument(fmt::format("The update popup has no text '{}'", key));
}

void UpdateChecker::Simulate() {
    // Dispose empties both references, and CreatePopup would need them to instantiate the
    // template.
    if (!_popupPrefab || !_root) {
        Log::Error("The update popup cannot be shown: the check found no update and let it go");
        return;
    }
    CreatePopup();
}

void UpdateChecker::DestroyPopup() {
    if (_cachedPopup) {
        _cachedPopup->Destroy();
    }
}

void UpdateChecker::Dispose() {
    _popupPrefab = nullptr;
    _backSprite = nullptr;
    _root = nullptr;
}

void UpdateChecker::UpdateApp() {
    AnalyticsManager::LogForceUpdateClicked();
    Platform::OpenUrl(SettingsFile::Get(StorePageSetting));
}

}  // namespace plonx
