#pragma once

#include <string>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_file.h"
#include "game/ads/sdk/ad_sdk_facade.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "harness/game_journey.h"

namespace plonx {

/// The game in its main menu, past the first day, with house advertisements that load in a tenth of a second.
class AdsTest : public GameJourney {
protected:
    void SetUp() override {
        _prepare = [this] {
            SettingsFile::Override("AdLoadSeconds", "0.1");
            PastTheFirstDay();
            _prepareMore();
        };
        Launch();
    }

    static void PastTheFirstDay();
    static AdsService& Ads() { return GameShortcuts::Service<AdsService>(); }
    static HouseAdSdk& Sdk() { return Platform::HouseAds(); }
    static RewardedAdView& Rewarded() { return GameShortcuts::Service<RewardedAdView>(); }
    /// Lets the cooldown pass at once.
    static void PassTheCooldown() { Ads().LastAdShowTime = static_cast<float>(Time::UnscaledNow()) - 1000; }

    /// Has a unit loaded and waits for it.
    void LoadInterstitial();
    void LoadRewarded();
    /// Runs frames until the poster is gone and all its callbacks have come.
    void FinishShowing();

    std::function<void()> _prepareMore = [] {};
};

}  // namespace plonx
