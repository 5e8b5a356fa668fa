/*
 * Ties a sandbox's advertisements to the time between two scene loads. The constructor starts
 * three tasks: two wait for loading to end and then for the tutorial lock to lift, after which one
 * polls for due interstitials and the other holds the banner until the next load begins. The third
 * asks for a rewarded advertisement without waiting. Dispose cancels the interstitial token and
 * removes a banner that is up.
 */
#include "game/ads/ingame/ad_in_game_controller.h"

#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "game/ads/ingame/ad_tutorial_locker.h"
#include "game/ads/ingame/interstitial_controller.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/ads/service/ads_service.h"
#include "game/common/scene_switcher.h"

namespace plonx {

void BannerController::RunBanner() {
    Platform::Ads().CreateBanner(AdUnits::Banner(), BannerPosition::TopCenter);
}

void BannerController::StopBanner() {
    Platform::Ads().DestroyBanner(AdUnits::Banner());
}

AdInGameController::AdInGameController(AdsService& service, InterstitialController& controller,
                                       ISceneSwitcher& sceneManager, AdTutorialLockerService& tutorialLocker)
    : _service(service), _controller(controller), _sceneManager(sceneManager), _tutorialLocker(tutorialLocker) {
    RunInterstitials(_canceletionTokenSource.Token());
    RunBannerWhileOpen();
    PreloadRewarded();
}

void AdInGameController::Dispose() {
    _canceletionTokenSource.Cancel();
    // The flag is set just while the banner stands, so a banner not yet created or already taken
    // down is not destroyed here.
    if (_bannerShown) {
        _bannerShown = false;
        BannerController::StopBanner();
    }
}

Task<> AdInGameController::RunInterstitials(CancellationToken token) {
    co_await While([this] { return _sceneManager.IsLoading(); });
    co_await While([this] { return _tutorialLocker.HasLock(); });
    while (!_sceneManager.IsLoading()) {
        if (_service.HasInterstitial) {
            if (token.IsCancelled()) {
                co_return;
            }
            _controller.ShowInterstitial();
        }
        // Gives the frame back; without it the loop would spin while nothing loads.
        co_await NextFrame();
    }
}

Task<> AdInGameController::RunBannerWhileOpen() {
    co_await While([this] { return _sceneManager.IsLoading(); });
    co_await While([this] { return _tutorialLocker.HasLock(); });
    BannerController::RunBanner();
    _bannerShown = true;
    co_await Until([this] { return _sceneManager.IsLoading(); });
    _bannerShown = false;
    BannerController::StopBanner();
}

Task<> AdInGameController::PreloadRewarded() {
    _service.UpdateRewardedAds();
    co_return;
}

}  // namespace plonx
