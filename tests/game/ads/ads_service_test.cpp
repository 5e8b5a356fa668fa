/*
 * Checks the rules that decide when an interstitial may come and the clocks behind them. A request
 * has to pass the first day, the daily count and a cooldown of 240 seconds; the date, count and
 * first start live in Preferences, the clocks in the service. Tests set these fields directly to
 * reach a moment without waiting for it. Prolongations bought with a rewarded advertisement delay
 * the next interstitial and hold its clock.
 */
#include <gtest/gtest.h>

#include "ads_test.h"
#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "game/ads/service/ad_dates.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {
namespace {

// Counts the interstitials announced through BeforeAdShow, which is raised once a request has
// passed. The base SetUp must run first, as it makes the service available.
class AdsServiceTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Ads().BeforeAdShow.Subscribe(RunOwner(), [this](AdvertisementType type) {
            if (type == AdvertisementType::Interstitial) {
                ++_interstitials;
            }
        });
    }

    /// Whether an interstitial request passed all its rules.
    bool RequestPasses() {
        // The event comes within the call, so comparing the counter is enough. A pass changes
        // state: it adds to the day's count and starts the cooldown again.
        const int before = _interstitials;
        Ads().CallInterstitial();
        return _interstitials > before;
    }

    int _interstitials = 0;
};

TEST_F(AdsServiceTest, RefusesTheFirstDayThenCountsElevenADayAndStartsEachDayAfresh) {
    // Five seconds short of a full day ago, so the same stored start is refused now and accepted
    // after the wait of 5.1 seconds.
    const std::string firstStart = AdDates::FormatDateTime(DateTime::Now().AddSeconds(-24 * 60 * 60.0 + 5));
    Preferences::SetString(AdsService::FirstLaunchTimeKey, firstStart);
    PassTheCooldown();
    EXPECT_FALSE(Ads().ShouldShowInterstitialAd());
    EXPECT_FALSE(RequestPasses());
    _player.Wait(5.1f);
    EXPECT_TRUE(Ads().ShouldShowInterstitialAd()) << "exactly a day after the first start";

    const std::string today = AdDates::FormatDate(DateTime::Now());
    // Counts 0 to 10 are let through, which makes eleven. The cooldown has to be passed anew each
    // time, since the request before restarted it.
    for (int count = 0; count <= 10; ++count) {
        PassTheCooldown();
        EXPECT_TRUE(RequestPasses()) << count;
    }
    EXPECT_EQ(Preferences::GetInt(AdsService::InterstitialCountKey), 11);
    EXPECT_EQ(Preferences::GetString(AdsService::DateKey), today);
    // Passed here as well, so that only the count can be what refuses.
    PassTheCooldown();
    EXPECT_FALSE(RequestPasses()) << "the twelfth of the day";

    // A new day stores itself and a count of 0 even when the cooldown then refuses.
    Preferences::SetString(AdsService::DateKey, "01/01/2000");
    // The cooldown starts at this moment and refuses the request. The date must therefore be
    // checked before it, or the old count would remain.
    Ads().LastAdShowTime = static_cast<float>(Time::UnscaledNow());
    EXPECT_FALSE(RequestPasses());
    EXPECT_EQ(Preferences::GetString(AdsService::DateKey), today);
    EXPECT_EQ(Preferences::GetInt(AdsService::InterstitialCountKey), 0);
}

// CanShowAd is more than a question. A refusal leaves everything alone, but a pass sets both
// clocks to 0 and restarts the cooldown, so asking twice in a row gives true and then false.
TEST_F(AdsServiceTest, TheCooldownPassesAt240SecondsAndThenClearsBothClocks) {
    Ads()._timeSinceLastIntersitional = 100;
    Ads().CurrentProlongationTime = 30;
    Ads().LastAdShowTime = static_cast<float>(Time::UnscaledNow()) - 239.9f;
    EXPECT_FALSE(Ads().CanShowAd());
    EXPECT_EQ(Ads()._timeSinceLastIntersitional, 100);
    // Exactly 240 seconds already counts as passed.
    Ads().LastAdShowTime = static_cast<float>(Time::UnscaledNow()) - 240;
    EXPECT_TRUE(Ads().CanShowAd());
    EXPECT_EQ(Ads()._timeSinceLastIntersitional, 0);
    EXPECT_EQ(Ads().CurrentProlongationTime, 0);
    EXPECT_FALSE(Ads().CanShowAd()) << "the cooldown starts again";
}

TEST_F(AdsServiceTest, ADamagedFirstStartBeginsTheFirstDayAgain) {
    Preferences::SetString(AdsService::FirstLaunchTimeKey, "yesterday");
    PassTheCooldown();
    EXPECT_FALSE(RequestPasses());
    // The unreadable text is replaced by a start that parses, so the player waits one new day and
    // is not refused for good.
    EXPECT_TRUE(AdDates::ParseDateTime(Preferences::GetString(AdsService::FirstLaunchTimeKey)).has_value());
    Errors::Take();
}

TEST_F(AdsServiceTest, TimeToTheNextAdvertisementCountsFrom240Seconds) {
    struct Case {
        float Clock;
        float Prolongation;
        bool HasProlongation;
        int Expected;
    };
    // The result is 240 less the clock, never below 0, plus the prolongation if its flag is set:
    // 240 - 100 + 600 = 740. Without the flag the 600 is ignored. In the last row the half second
    // left is cut to 0.
    for (const Case& row : {Case{100, 0, false, 140}, Case{300, 0, false, 0}, Case{100, 600, true, 740},
                            Case{100, 600, false, 140}, Case{239.5f, 0, false, 0}}) {
        Ads()._timeSinceLastIntersitional = row.Clock;
        Ads().CurrentProlongationTime = row.Prolongation;
        Ads().HasProlongation = row.HasProlongation;
        EXPECT_EQ(Ads().GetTimeToNextAd(), row.Expected) << row.Clock << " " << row.Prolongation;
    }
}

TEST_F(AdsServiceTest, ClocksRunOnUnscaledPlayTimeOnlyInALocation) {
    Ads()._timeSinceLastIntersitional = 0;
    _player.Wait(2);
    EXPECT_EQ(Ads()._timeSinceLastIntersitional, 0) << "the main menu";

    EnterLocation();
    // A scale of 0 stops scaled time, so any progress below must come from unscaled time.
    Time::SetScale(0);
    const float start = Ads()._timeSinceLastIntersitional;
    _player.Wait(2);
    EXPECT_NEAR(Ads()._timeSinceLastIntersitional - start, 2, 0.05f) << "a paused game";

    // A prolongation holds the interval clock and runs down instead.
    Ads().HasProlongation = true;
    Ads().CurrentProlongationTime = 1;
    const float held = Ads()._timeSinceLastIntersitional;
    // The first second uses up the prolongation, and the remaining half goes to the interval
    // clock.
    _player.Wait(1.5f);
    EXPECT_FALSE(Ads().HasProlongation);
    EXPECT_NEAR(Ads()._timeSinceLastIntersitional - held, 0.5f, 0.05f) << "only once the prolongation had run out";

    Ads().HasStoppedTimer = true;
    Ads()._timeSinceLastIntersitional = 5;
    _player.Wait(1);
    EXPECT_EQ(Ads()._timeSinceLastIntersitional, 5) << "stopped by the prolongation popup";
    Ads().HasStoppedTimer = false;
    // The scale was changed for the whole game, so it is put back at the end.
    Time::SetScale(1);
}

TEST_F(AdsServiceTest, TheFrameAfterAFullScreenAdvertisementMovesNoClock) {
    EnterLocation();
    LoadInterstitial();
    Ads().HasStoppedTimer = false;
    Ads()._timeSinceLastIntersitional = 0;
    InterstitialAdView::ShowInterstitial(AdsService::InterstitialPlacement);
    _player.RunFrames(1);
    // Taken with the advertisement already up. The 6 seconds that it stays open must not be added
    // in one step by the first frame after the close.
    const float before = Ads()._timeSinceLastIntersitional;
    ASSERT_TRUE(Sdk().IsShowing());
    _player.Wait(6);
    _player.Tap("AdClose");
    _player.RunFrames(1);
    EXPECT_NEAR(Ads()._timeSinceLastIntersitional, before, 0.02f);
    // The reset comes with the callbacks after the close, hence the second check only here.
    FinishShowing();
    EXPECT_LT(Ads()._timeSinceLastIntersitional, 0.1f) << "a closed interstitial resets the clocks";
}

TEST_F(AdsServiceTest, ProlongationsAddUpAndNeedAReadyAdvertisement) {
    // With no rewarded advertisement ready the call grants nothing.
    Ads().CallProlongationAd();
    EXPECT_FALSE(Ads().HasProlongation) << "nothing ready";
    LoadRewarded();
    Ads().CurrentProlongationTime = 600;
    Ads().CallProlongationAd();
    EXPECT_TRUE(Ads().HasProlongation);
    // The call adds 600 to the 600 that were left and does not replace them. It does so before a
    // frame has run, so the time is granted ahead of the show.
    EXPECT_EQ(Ads().CurrentProlongationTime, 1200);
    _player.RunFrames(2);
    EXPECT_TRUE(Sdk().IsShowing());
    _player.Tap("AdClose");
    FinishShowing();
}

TEST_F(AdsServiceTest, ARewardedRequestRaisesBothEventsEvenWhenNothingShows) {
    std::vector<AdvertisementType> events;
    Ads().BeforeAdShow.Subscribe(RunOwner(), [&](AdvertisementType type) { events.push_back(type); });
    Ads().AfterAdShow.Subscribe(RunOwner(), [&](AdvertisementType type) { events.push_back(type); });
    bool rewarded = false;
    Ads().ShowRewardAdCallback([&rewarded] { rewarded = true; }, "rv_unlocklockeditem");
    // Both events come within the call, even though nothing is loaded, so code that pauses on the
    // first can rely on the second. The reward callback must stay unused.
    EXPECT_EQ(events, (std::vector{AdvertisementType::RewardedVideo, AdvertisementType::RewardedVideo}));
    _player.Wait(1);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(Sdk().IsShowing());
}

TEST_F(AdsServiceTest, TheNoAdsTimeButtonBuysAProlongation) {
    LoadRewarded();
    Node& node = Scenes::Active().AddRoot("NoAdsTime");
    auto& button = node.AddComponent<Button>();
    // The component works with the Button on the same node and gets its services here, before its
    // first frame.
    Scenes::Active().Services().Inject(node.AddComponent<NoAdsTimeButton>());
    _player.RunFrames(1);
    button.Clicked.Fire();
    EXPECT_TRUE(Ads().HasProlongation);
    EXPECT_EQ(Ads().CurrentProlongationTime, Ads().ProlongationCooldown);
    _player.RunFrames(2);
    _player.Tap("AdClose");
    FinishShowing();
}

}  // namespace
}  // namespace plonx
