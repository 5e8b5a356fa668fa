#pragma once

#include "game/common/prelude.h"

namespace plonx {

class AdsPopup;
class AdsService;
class ISceneSwitcher;
class InterstitialAdView;

/// What a scene does with an interstitial that has become due.
class InterstitialController {
public:
    virtual ~InterstitialController() = default;
    virtual void ShowInterstitial() = 0;
};

/// Lets due interstitials pass by.
class EmptyInterstitial final : public InterstitialController {
public:
    void ShowInterstitial() override {}
};

/// Counts down with the scene's popup, then asks for the interstitial. While a prolongation runs, or in the first day,
/// it declines, and the due flag stays set: it is asked again on every frame, so this path neither logs nor allocates.
class SandboxInterstitialController final : public InterstitialController, public Object {
public:
    SandboxInterstitialController(AdsPopup& adsPopup, AdsService& adsService, InterstitialAdView& interstitialView,
                                  ISceneSwitcher& customScene);
    void ShowInterstitial() override;

private:
    Task<> RunCountdown();

    Ref<AdsPopup> _adsPopup;
    AdsService& _adsService;
    InterstitialAdView& _interstitialView;
    ISceneSwitcher& _customScene;
    CancellationSource _cancellationTokenSource;
};

}  // namespace plonx
