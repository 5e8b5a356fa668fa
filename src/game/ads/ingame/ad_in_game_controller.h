#pragma once

#include "game/common/prelude.h"

namespace plonx {

class AdTutorialLockerService;
class AdsService;
class ISceneSwitcher;
class InterstitialController;

/// The banner at the top centre of the screen, for the unit of the setting "AdBannerUnit".
struct BannerController {
    static void RunBanner();
    static void StopBanner();
};

/// Brings advertisements into a sandbox for as long as it is open: it hands due interstitials to the scene's
/// controller, shows the banner, and has a rewarded advertisement loaded once. Both wait until the scene has loaded
/// and the onboarding no longer holds them back.
class AdInGameController final : public Object {
public:
    AdInGameController(AdsService& service, InterstitialController& controller, ISceneSwitcher& sceneManager,
                       AdTutorialLockerService& tutorialLocker);
    /// Stops handing on interstitials, and takes the banner down.
    void Dispose();

private:
    Task<> RunInterstitials(CancellationToken token);
    Task<> RunBannerWhileOpen();
    Task<> PreloadRewarded();

    AdsService& _service;
    InterstitialController& _controller;
    ISceneSwitcher& _sceneManager;
    AdTutorialLockerService& _tutorialLocker;
    CancellationSource _canceletionTokenSource;
    bool _bannerShown = false;
};

}  // namespace plonx
