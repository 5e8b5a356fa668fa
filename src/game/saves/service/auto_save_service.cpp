#include "game/saves/service/auto_save_service.h"

#include "engine/storage/preferences.h"
#include "game/ads/service/ads_service.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/saves/service/save_service.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {
namespace {

/// The stored number may be anything, since the preferences are a file.
int NextSlot() {
    constexpr int Slots = AutoSaveService::AutoSavesMaxAmount;
    return ((Preferences::GetInt(AutoSaveService::CurrentAutoSaveIdKey) % Slots) + Slots + 1) % Slots;
}

std::string SlotName(int slot) {
    return AutoSaveService::SaveFileNamePrefix + std::to_string(slot);
}

}  // namespace

AutoSaveService::AutoSaveService(SaveService& saveService, AdsService& adsService, ScreenshotService& screenshotService,
                                 LocationOnSceneBuilderService& locationOnSceneBuilderService)
    : _saveService(saveService),
      _adsService(adsService),
      _screenshotService(screenshotService),
      _locationOnSceneBuilderService(locationOnSceneBuilderService) {}

void AutoSaveService::Dispose() {
    _routineCancellationTokenSource.Cancel();
    if (_isEnabled) {
        _isEnabled = false;
        _adsService.BeforeAdShow.Unsubscribe(*this);
    }
}

void AutoSaveService::EnableAutoSaving() {
    _isEnabled = true;
    // Two autosaves that overlap both end here, and only one wait may follow.
    _routineCancellationTokenSource.Cancel();
    AutoSaveDelayedCall(_routineCancellationTokenSource.Token());
}

Task<> AutoSaveService::ProcessAutoSaving() {
    _routineCancellationTokenSource.Cancel();
    OnAutoSavingStarted.Fire();
    try {
        co_await CreateAutoSave();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    OnAutoSavingEnded.Fire();
    if (_isEnabled) {
        EnableAutoSaving();
    }
}

std::string AutoSaveService::GetCurrentAutoSaveName() {
    return SlotName(NextSlot());
}

Task<> AutoSaveService::EnableOutsideScenarios() {
    // The scene's services are made before its builder is told which location it is.
    co_await Until([this] { return _locationOnSceneBuilderService->CurrentLocationData() != nullptr; });
    if (!_locationOnSceneBuilderService->IsScenarioLocation()) {
        EnableAutoSaving();
        _adsService.BeforeAdShow.Subscribe(this, &AutoSaveService::BeforeAdShown);
    }
}

void AutoSaveService::BeforeAdShown(AdvertisementType adType) {
    if (adType == AdvertisementType::Interstitial) {
        ProcessAutoSaving();
    }
}

Task<> AutoSaveService::AutoSaveDelayedCall(CancellationToken cancellationToken) {
    co_await Seconds(AutoSaveInterval).Unless(cancellationToken);
    ProcessAutoSaving();
}

Task<> AutoSaveService::CreateAutoSave() {
    const int slot = NextSlot();
    // The picture is of this moment, as the copies are, and is drawn over the next frames so that no one frame of play
    // waits for all of it. The slot is noted as written once its files are on the disk, even if the location has gone
    // by then, as it has after the autosave on the way out through an interstitial, or the game has closed: the next
    // autosave then takes the slot after it. Two that overlap write the same slot, and note it alike.
    co_await _saveService.SaveToSaveFile(SlotName(slot),
                                         _screenshotService.TakeScreenshotLater(ScreenshotWidth, ScreenshotHeight),
                                         true, [slot] { Preferences::SetInt(CurrentAutoSaveIdKey, slot); });
}

}  // namespace plonx
