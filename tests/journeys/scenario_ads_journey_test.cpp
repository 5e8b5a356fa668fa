/*
 * Plays saucer levels in the game with ads on and checks when a full-screen ad comes between a
 * press and the level it loads, and that the prize of the last level reaches the ticket counter.
 * The ad tests follow one order: bring a level up, end it where the button needs that, make an ad
 * due, press, then let a shared helper close the ad and check the level that loaded. The number of
 * ads asked for is read from stored preferences, so that a second request hidden by the first
 * would still show.
 */
#include <gtest/gtest.h>

#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/ads_test.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/service/ad_dates.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/ads/tickets/skipit_counter.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/scenarios/ui/result_popups.h"

namespace plonx {
namespace {

/// Saucer levels played past the first day, with an interstitial loaded and its cooldown passed.
class ScenarioAdsJourney : public AdsTest {
protected:
    template <class T>
    static T& App() {
        return Scenes::Persistent().Services().Resolve<T>();
    }

    // The tests call this once the level is up and just before the press, so that the press is
    // what meets the ad that is due.
    void MakeAnInterstitialDue() {
        LoadInterstitial();
        PassTheCooldown();
    }

    static int InterstitialsAsked() { return Preferences::GetInt(AdsService::InterstitialCountKey); }

    /// The interstitial plays over the level, is closed, and then the level `levelId` is loaded.
    void ExpectInterstitialThenLevel(const std::string& levelId) {
        // An ASSERT in a helper leaves only the helper, not the test that called it, so each test
        // makes this call its last step.
        ASSERT_TRUE(Sdk().IsShowing()) << "an interstitial plays";
        EXPECT_EQ(InterstitialsAsked(), 1) << "the second request falls in the cooldown";
        _player.Wait(5.3f);
        _player.Tap("AdClose");
        FinishShowing();
        FinishLoading();
        _player.RunFrames(2);
        EXPECT_EQ(_player.SceneName(), "CowScenarioScene");
        EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, levelId);
        // Still one after the load, so bringing the level up has not asked for another ad.
        EXPECT_EQ(InterstitialsAsked(), 1);
    }
};

TEST_F(ScenarioAdsJourney, NextOnTheWinPopupPlaysAnInterstitialBeforeTheNextLevel) {
    PlayCowLevel("cow-meadow");
    Find<UfoScenarioProgress>().DebugLevelComplete();
    _player.Wait(2);
    MakeAnInterstitialDue();
    ASSERT_EQ(InterstitialsAsked(), 0);
    _player.Tap("Next");
    ExpectInterstitialThenLevel("cow-hills");
}

TEST_F(ScenarioAdsJourney, RestartOnTheWinPopupPlaysAnInterstitialBeforeTheSameLevel) {
    PlayCowLevel("cow-hills");
    Find<UfoScenarioProgress>().DebugLevelComplete();
    _player.Wait(2);
    MakeAnInterstitialDue();
    _player.Tap("RestartButton");
    ExpectInterstitialThenLevel("cow-hills");
}

TEST_F(ScenarioAdsJourney, TryingALostLevelAgainPlaysAnInterstitialBeforeIt) {
    PlayCowLevel("cow-hills");
    Find<UfoScenarioProgress>().LevelLostDebug();
    _player.Wait(2);
    MakeAnInterstitialDue();
    _player.Tap("Try again");
    ExpectInterstitialThenLevel("cow-hills");
}

// No level is finished here, so the restart goes to "cow-meadow", the first unfinished level,
// although "cow-hills" is being played.
TEST_F(ScenarioAdsJourney, TheHudsRestartPlaysAnInterstitialBeforeTheFirstUnfinishedLevel) {
    PlayCowLevel("cow-hills");
    if (_player.CanPress("NoButton")) {
        _player.Tap("NoButton");  // the greeting
    }
    MakeAnInterstitialDue();
    _player.Tap("RestartLevelButton");
    // Two frames give a wrongly early ad the time to appear before the check.
    _player.RunFrames(2);
    EXPECT_FALSE(Sdk().IsShowing()) << "only once confirmed";
    _player.Tap("RESTART");
    ExpectInterstitialThenLevel("cow-meadow");
}

TEST_F(ScenarioAdsJourney, WithinTheFirstDayNextLoadsTheLevelWithoutAnInterstitial) {
    // A first launch 60 s ago puts the player inside the first day. The ad is still loaded and
    // past its cooldown below, so the age of the install alone holds it back.
    Preferences::SetString(AdsService::FirstLaunchTimeKey, AdDates::FormatDateTime(DateTime::Now().AddSeconds(-60)));
    PlayCowLevel("cow-meadow");
    Find<UfoScenarioProgress>().DebugLevelComplete();
    _player.Wait(2);
    MakeAnInterstitialDue();
    _player.Tap("Next");
    _player.RunFrames(2);
    EXPECT_FALSE(Sdk().IsShowing());
    FinishLoading();
    _player.RunFrames(2);
    EXPECT_EQ(Find<UfoScenarioProgress>().CurrentLevelId, "cow-hills");
    EXPECT_EQ(InterstitialsAsked(), 0);
}

TEST_F(ScenarioAdsJourney, TheLastLevelsPrizeIsPaidInTicketsThatTheMenuCounts) {
    const int before = App<SkipItProvider>().SkipCount();
    // The prize comes with the last unfinished level, so the other two are won first.
    for (const char* level : {"cow-meadow", "cow-hills"}) {
        PlayCowLevel(level);
        Find<UfoScenarioProgress>().DebugLevelComplete();
    }
    PlayCowLevel("cow-farm");
    Find<UfoScenarioProgress>().DebugLevelComplete();
    _player.RunFrames(2);
    const int prize = App<ScenariosDataProvider>().GetScenarioReward(ScenarioType::Cow);
    ASSERT_GT(prize, 0);
    _player.Tap("Collect");
    EXPECT_EQ(App<SkipItProvider>().SkipCount(), before + prize) << "paid at the press";
    EXPECT_FALSE(_player.CanPress("Collect")) << "paid once";
    _player.Wait(1.6f);
    FinishLoading();
    ASSERT_EQ(_player.SceneName(), "MainMenuScene");
    // The counter counts up to the new total over time, so the wait grows with the prize: 15
    // tickets would be given 17 delays.
    _player.Wait(SkipitCounter::AccrualDelay * static_cast<float>(prize + 2));
    EXPECT_EQ(Find<SkipitCounter>()._text->Text(), SkipitCounter::Format(before + prize));
    EXPECT_EQ(Preferences::GetString(SkipItProvider::SkipItKey).empty(), false) << "stored";
}

TEST_F(ScenarioAdsJourney, TheSaucerLevelSetsItsRaysOnTheScenesUnlockService) {
    PlayCowLevel("cow-meadow");
    const auto& rewards = GameShortcuts::Service<IDailyRewardService>();
    const UfoScenario& scenario = Find<UfoScenario>();
    // Compared with the scenario's own flags instead of fixed values, so the check holds whichever
    // rays the level allows.
    EXPECT_EQ(rewards.IsItemUnlocked(std::string_view("ufoLaser")), scenario._isLaserAvailable);
    EXPECT_EQ(rewards.IsItemUnlocked(std::string_view("ufoMagnetic")), scenario._isMagneticAvailable);
}

}  // namespace
}  // namespace plonx
