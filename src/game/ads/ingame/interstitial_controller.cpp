/*
 * Plays a due interstitial after a countdown and keeps the next one loaded: the constructor loads
 * the first, and each call for one is followed by a new load.
 */
#include "game/ads/ingame/interstitial_controller.h"

#include "game/ads/popups/ads_popup.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "game/common/scene_switcher.h"

namespace plonx {

SandboxInterstitialController::SandboxInterstitialController(AdsPopup& adsPopup, AdsService& adsService,
                                                             InterstitialAdView& interstitialView,
                                                             ISceneSwitcher& customScene)
    : _adsPopup(adsPopup), _adsService(adsService), _interstitialView(interstitialView), _customScene(customScene) {
    _interstitialView.LoadInterstitial();
}

void SandboxInterstitialController::ShowInterstitial() {
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource = CancellationSource();
    if (_adsService.HasProlongation || !_adsService.ShouldShowInterstitialAd()) {
        return;
    }
    RunCountdown();
}

Task<> SandboxInterstitialController::RunCountdown() {
    // Reset before the first wait, because the caller polls on every frame and could otherwise
    // start a second countdown.
    _adsService.ResetInterstitial();
    if (_adsPopup) {
        co_await _adsPopup->RunCounter();
    }
    // The scene may have changed during the countdown; then nothing is played or loaded.
    if (!_customScene.IsLoading() && !_customScene.IsMainMenu()) {
        _adsService.CallInterstitial();
        _interstitialView.LoadInterstitial();
    }
}

}  // namespace plonx
