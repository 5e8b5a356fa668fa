#pragma once

#include <cstdint>
#include <string>

#include "game/common/prelude.h"

namespace plonx {

class AdsService;
enum class AdvertisementType : std::int32_t;
class LocationOnSceneBuilderService;
class SaveService;
class ScreenshotService;

/// Saves a sandbox location by itself, into a few slots in turn. A slot keeps its old save until the new one is whole.
class AutoSaveService final : public Object {
public:
    static constexpr const char* SaveFileNamePrefix = "AutoSave_";
    /// The preference that names the slot written last.
    static constexpr const char* CurrentAutoSaveIdKey = "AutoSaveCurrentId";
    static constexpr int ScreenshotWidth = 320;
    static constexpr int ScreenshotHeight = 240;
    /// In seconds of game time, from the end of one autosave to the start of the next.
    static constexpr float AutoSaveInterval = 60;
    static constexpr int AutoSavesMaxAmount = 3;

    /// Raised around every attempt, whatever its outcome.
    Event<> OnAutoSavingStarted;
    Event<> OnAutoSavingEnded;

    AutoSaveService(SaveService& saveService, AdsService& adsService, ScreenshotService& screenshotService,
                    LocationOnSceneBuilderService& locationOnSceneBuilderService);
    void Initialize() { EnableOutsideScenarios(); }
    void Dispose();

    void EnableAutoSaving();
    /// Saves now, and starts the interval anew. A failure is logged, and the next attempt takes the same slot.
    Task<> ProcessAutoSaving();

    /// The name of the slot that is written next.
    static std::string GetCurrentAutoSaveName();

private:
    Task<> EnableOutsideScenarios();
    /// Saves just before an interstitial, which may be shown on the way out of the location.
    void BeforeAdShown(AdvertisementType adType);
    Task<> AutoSaveDelayedCall(CancellationToken cancellationToken);
    Task<> CreateAutoSave();

    SaveService& _saveService;
    AdsService& _adsService;
    ScreenshotService& _screenshotService;
    Ref<LocationOnSceneBuilderService> _locationOnSceneBuilderService;
    CancellationSource _routineCancellationTokenSource;
    bool _isEnabled = false;
};

}  // namespace plonx
