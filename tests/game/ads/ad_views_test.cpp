/*
 * Drives the interstitial and rewarded views through the simulated SDK, tapping its on-screen
 * controls and reading the tracked events. A show call only asks for the advertisement: tests run
 * two frames before they look for it on the screen, and call FinishShowing after the close to let
 * its callbacks through. Settings such as AdFill and AdLoadSeconds are overridden to steer
 * loading, and waits are chosen just beyond the delay that they test.
 */
#include <gmock/gmock.h>

#include "ads_test.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace plonx {
namespace {

class AdViewsTest : public AdsTest {};

// Without a loaded advertisement the view tracks a failed watch, shows nothing and asks for a
// load, so that a later call can succeed.
TEST_F(AdViewsTest, AnInterstitialWithNoneReadyIsAFailedWatchAndAskedForAgain) {
    ASSERT_TRUE(Sdk().IsInitialized());
    ASSERT_FALSE(Sdk().IsInterstitialReady(AdUnits::Interstitial()));
    _events.Clear();
    InterstitialAdView::ShowInterstitial("here");
    _player.RunFrames(1);
    EXPECT_EQ(_events.Of("attribution", "int_ad_watched "),
              std::vector<std::string>{"int_ad_watched placement=here result=failed"});
    EXPECT_TRUE(_events.Of("attribution", "int_ad_started").empty());
    EXPECT_FALSE(Sdk().IsShowing());
    _player.Wait(0.3f);
    EXPECT_TRUE(Sdk().IsInterstitialReady(AdUnits::Interstitial())) << "a load was asked for";

    _events.Clear();
    InterstitialAdView::ShowInterstitial("here");
    // Success is tracked inside the call itself, before a frame has run or the advertisement is on
    // the screen.
    EXPECT_EQ(_events.Of("attribution", "int_ad_watched "),
              std::vector<std::string>{"int_ad_watched placement=here result=success"});
    EXPECT_EQ(_events.Of("attribution", "int_ad_started"), std::vector<std::string>{"int_ad_started placement=here"});
    _player.RunFrames(2);
    EXPECT_TRUE(Sdk().IsShowing());
    _player.Wait(6);
    _player.Tap("AdClose");
    FinishShowing();
}

TEST_F(AdViewsTest, AnInterstitialHoldsTheGameUntilItsCloseButtonIsPressed) {
    LoadInterstitial();
    int hidden = 0;
    InterstitialAdView::OnInterstitialHide().Subscribe(RunOwner(), [&hidden] { ++hidden; });
    InterstitialAdView::ShowInterstitial("here");
    _player.RunFrames(2);
    // Both clocks are read while the advertisement is up. They must stand still until it closes,
    // so the wait below passes for the player but not for the game.
    const double gameTime = Time::Now();
    const std::int64_t frames = Time::FrameCount();
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_FALSE(_player.CanPress("AdClose")) << "not before its seconds";
    EXPECT_TRUE(_player.CanPress("AdPoster"));
    // The click is only remembered now; its callback comes after the close with the others.
    _player.Tap("AdPoster");
    _player.Wait(5.2f);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(Time::FrameCount(), frames);
    // The callbacks come one a frame after the close: displayed, revenue, clicked, hidden.
    std::vector<std::string> seen;
    // Subscribing this late still catches all four callbacks, since none is delivered while the
    // game is held.
    FullScreenAdEvents& events = Sdk().Interstitial;
    events.OnDisplayed.Subscribe(RunOwner(),
                                 [&] { seen.push_back("displayed " + std::to_string(Time::FrameCount())); });
    events.OnRevenuePaid.Subscribe(RunOwner(),
                                   [&] { seen.push_back("revenue " + std::to_string(Time::FrameCount())); });
    events.OnClicked.Subscribe(RunOwner(), [&] { seen.push_back("clicked " + std::to_string(Time::FrameCount())); });
    events.OnHidden.Subscribe(RunOwner(), [&] { seen.push_back("hidden " + std::to_string(Time::FrameCount())); });
    _player.Tap("AdClose");
    EXPECT_FALSE(Sdk().IsShowing());
    EXPECT_FALSE(Audio::IsPaused());

    // Four frames carry the callbacks, one each. The two spare ones would show a callback that
    // came twice.
    _player.RunFrames(6);
    const std::int64_t first = frames + 1;
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "displayed " + std::to_string(first), "revenue " + std::to_string(first + 1),
                        "clicked " + std::to_string(first + 2), "hidden " + std::to_string(first + 3)}));
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(_events.Count("int_ad_watched"), 1);
}

TEST_F(AdViewsTest, ARewardIsEarnedOnlyByWatchingToTheEnd) {
    LoadRewarded();
    int rewards = 0;
    std::vector<bool> hides;
    // Keeps only whether a callback came along, as the double negation turns the function into a
    // bool.
    RewardedAdView::OnRewardHide().Subscribe(
        RunOwner(), [&](const std::function<void()>& callback) { hides.push_back(!!callback); });
    Rewarded().TryShowReward([&rewards] { ++rewards; }, "rv_unlocklockeditem");
    _player.RunFrames(2);
    // Three seconds is short of the 15 that the reward takes. The close button already works, but
    // an early close gives no reward and does not raise OnRewardHide either.
    _player.Wait(3);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_EQ(rewards, 0) << "closed early";
    EXPECT_TRUE(hides.empty());

    LoadRewarded();
    Rewarded().TryShowReward([&rewards] { ++rewards; }, "rv_unlocklockeditem");
    _player.RunFrames(2);
    // Just past the 15 seconds, so the reward counts as earned before the close.
    _player.Wait(15.2f);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hides, std::vector<bool>{true});
    EXPECT_EQ(_events.Count("rv_ad_watched placement=rv_unlocklockeditem result=success"), 1);

    // A reward without a callback still reaches the prolongation popup, with none.
    LoadRewarded();
    Rewarded().TryShowReward(nullptr, AdsService::ProlongationPlacement);
    _player.RunFrames(2);
    _player.Wait(15.2f);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_EQ(hides, (std::vector<bool>{true, false}));
}

TEST_F(AdViewsTest, ATimeInTheSettingsOutsideZeroToADayIsTakenForItsDefault) {
    // A value that is no plain number, or lies outside the range, falls back to 15 seconds.
    // Trailing text spoils the whole value, so "9 s" is not read as 9, while the upper bound of
    // 86400 itself is accepted.
    const std::pair<const char*, const char*> times[] = {
        {"1e300", "Reward in 15 s"}, {"-1", "Reward in 15 s"},  {"NaN", "Reward in 15 s"},
        {"inf", "Reward in 15 s"},   {"9 s", "Reward in 15 s"}, {"86400", "Reward in 86400 s"},
    };
    for (const auto& [setting, shown] : times) {
        SCOPED_TRACE(setting);
        SettingsFile::Override("AdRewardedSeconds", setting);
        LoadRewarded();
        Rewarded().TryShowReward(nullptr, "rv_unlocklockeditem");
        _player.RunFrames(2);
        EXPECT_THAT(Sdk().VisibleTexts(), testing::Contains(shown));
        // Closing at once is enough, as only the announced time matters here.
        _player.Tap("AdClose");
        FinishShowing();
    }
    SettingsFile::Override("AdRewardedSeconds", "");
}

TEST_F(AdViewsTest, OfflineWithNothingLoadedBothReasonsComeInOrder) {
    _player.Device().NetworkReachable = false;
    std::vector<std::string> reasons;
    Rewarded().OnRewardShowFailed.Subscribe(RunOwner(), [&](const std::string& reason) { reasons.push_back(reason); });
    // The reward callback fails the test if it ever runs. Both reasons arrive within the call, the
    // connection first.
    Rewarded().TryShowReward([] { FAIL(); }, "rv_unlocklockeditem");
    EXPECT_EQ(reasons, (std::vector<std::string>{RewardedAdView::NoConnectionReason, RewardedAdView::NoAdReason}));

    // Loads fail while offline and are tried again later, but one loaded before stays ready.
    Rewarded().LoadRewardedAd();
    _player.Wait(0.3f);
    EXPECT_FALSE(Rewarded().IsReady());
    EXPECT_EQ(Rewarded().RetryAttempt(), 1);
    _player.Device().NetworkReachable = true;
    // The first retry comes 2 seconds after the failure, so this wait covers the delay and the
    // load. A success sets the attempts back to 0.
    _player.Wait(2.5f);
    EXPECT_TRUE(Rewarded().IsReady());
    EXPECT_EQ(Rewarded().RetryAttempt(), 0);
    _player.Device().NetworkReachable = false;
    _player.Wait(1);
    EXPECT_TRUE(Rewarded().IsReady());
}

TEST_F(AdViewsTest, NoFillFailsEveryLoadAndRetriesWithAGrowingDelay) {
    // The delay doubles with each attempt, 2 to the power of the attempt, and stays at 64 seconds
    // from the sixth on. Capping the exponent matters for high counts: 2 to the power of 40 would
    // not fit in 32 bits.
    EXPECT_EQ(AdRetryDelay(1), 2);
    EXPECT_EQ(AdRetryDelay(5), 32);
    EXPECT_EQ(AdRetryDelay(6), 64);
    EXPECT_EQ(AdRetryDelay(40), 64);
    SettingsFile::Override("AdFill", "none");
    std::vector<std::string> errors;
    Sdk().Rewarded.OnLoadFailed.Subscribe(
        RunOwner(), [&](const std::string&, const AdError& error) { errors.push_back(error.Message); });
    Rewarded().LoadRewardedAd();
    _player.Wait(0.3f);
    EXPECT_EQ(errors, std::vector<std::string>{"No fill"});
    // Together 2.5 seconds: enough for the retry after 2 seconds, but not for the next, which
    // waits 4 more. That makes exactly two errors.
    _player.Wait(2.2f);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Rewarded().RetryAttempt(), 2);
    SettingsFile::Override("AdFill", "");
}

TEST_F(AdViewsTest, TheLayerStartsOnTheFrameAfterConsentAndALoadAskedEarlierWaits) {
    // A player who has not accepted the terms yet.
    Preferences::DeleteKey("PrivacyAccepted");
    // Replaces what the restart runs, so that the short load time is set before the game starts.
    _player.Options().Start = [] {
        SettingsFile::Override("AdLoadSeconds", "0.1");
        StartGame();
    };
    _player.Restart();
    _player.Wait(3);
    EXPECT_FALSE(Sdk().IsInitialized());
    // Asked for before the SDK is initialized, this load must be kept and not dropped: it is not
    // ready a second later, and the test does not ask again after consent.
    Sdk().LoadInterstitial(AdUnits::Interstitial());
    _player.Wait(1);
    EXPECT_FALSE(Sdk().IsInterstitialReady(AdUnits::Interstitial()));
    _player.Tap("OK");
    _player.RunFrames(3);
    EXPECT_TRUE(Sdk().IsInitialized());
    EXPECT_TRUE(Sdk().HasUserConsent());
    _player.Wait(0.3f);
    EXPECT_TRUE(Sdk().IsInterstitialReady(AdUnits::Interstitial()));
}

TEST_F(AdViewsTest, TheDebuggerPanelTellsTheStateAndClosesOnATap) {
    LoadRewarded();
    Sdk().ShowMediationDebugger();
    _player.RunFrames(2);
    EXPECT_TRUE(Sdk().IsShowing());
    const std::vector<std::string> lines = Sdk().StateLines();
    EXPECT_NE(std::ranges::find(lines, "Rewarded: ready"), lines.end());
    _player.Tap("AdDebugger");
    // The tap closes the panel at once, without a frame in between.
    EXPECT_FALSE(Sdk().IsShowing());
}

}  // namespace
}  // namespace plonx
