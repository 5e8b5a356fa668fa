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

}  // namespace

AutoSaveService::AutoSaveService(SaveService& saveService, AdsService& adsService, ScreenshotService& screenshotService,
                                 LocationOnSceneBuilderService& locationOnSceneBuilderService)
    : _saveService(saveService),
      _adsService(adsService),
      _screenshotService(screenshotService),
      _locationOnSceneBuilderService(locationOnSceneBuilderService) {}

void AutoSaveService::Dispose() {
    _routineCancellationTokenSource.Cancel();
    _savingCancellationTokenSource.Cancel();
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
    _savingCancellationTokenSource.Cancel();
    OnAutoSavingStarted.Fire();
    try {
        co_await CreateAutoSave(_savingCancellationTokenSource.Token());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    OnAutoSavingEnded.Fire();
    if (_isEnabled) {
        EnableAutoSaving();
    }
}

std::string AutoSaveService::GetCurrentAutoSaveName() {
    return SaveFileNamePrefix + std::to_string(NextSlot());
}

void AutoSaveService::AppendCurrentSaveId() {
    Preferences::SetInt(CurrentAutoSaveIdKey, NextSlot());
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

Task<> AutoSaveService::CreateAutoSave(CancellationToken cancellationToken) {
    // The picture is of this moment, as the copies are, and is drawn over the next frames so that no one frame of play
    // waits for all of it.
    co_await _saveService.SaveToSaveFile(
        GetCurrentAutoSaveName(), _screenshotService.TakeScreenshotLater(ScreenshotWidth, ScreenshotHeight), true);
    if (!cancellationToken.IsCancelled()) {
        AppendCurrentSaveId();
    }
}

}  // namespace plonx
