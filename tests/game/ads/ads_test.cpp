/*
 * The load helpers only request an advertisement and then run the game until it reports ready,
 * while the first-launch helper writes a preference and so must run before the game starts.
 */
#include "ads_test.h"

#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "game/ads/service/ad_dates.h"

namespace plonx {

void AdsTest::PastTheFirstDay() {
    // Two days back is 172,800 seconds, a full day more than needed.
    Preferences::SetString(AdsService::FirstLaunchTimeKey,
                           AdDates::FormatDateTime(DateTime::Now().AddSeconds(-2 * 24 * 60 * 60.0)));
}

void AdsTest::LoadInterstitial() {
    Sdk().LoadInterstitial(AdUnits::Interstitial());
    _player.WaitUntil([] { return Sdk().IsInterstitialReady(AdUnits::Interstitial()); }, 5);
}

void AdsTest::LoadRewarded() {
    Rewarded().LoadRewardedAd();
    _player.WaitUntil([] { return Rewarded().IsReady(); }, 5);
}

void AdsTest::FinishShowing() {
    _player.WaitUntil([] { return !Sdk().IsShowing(); }, 30);
    _player.RunFrames(8);
}

}  // namespace plonx
