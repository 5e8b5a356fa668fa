/*
 * Plays a location's advertisement flow from the player's side: an interstitial falls due, the
 * countdown popup slides in, the advertisement shows, and the prolongation popup then holds the
 * clocks until it is closed. The fixture enters a location and loads an advertisement; a test then
 * writes the service's clock directly and lets frames run, so the service itself notices that time
 * is up. Other tests cover what holds the countdown back, the offline and no-fill messages, and
 * leaving the location. The last test uses the plain base fixture, because it enters a scenario
 * level instead of a sandbox.
 */
#include <gtest/gtest.h>

#include "ads_test.h"
#include "engine/scene/node.h"
#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ingame/ad_absent_controller.h"
#include "game/ads/popups/ads_popup.h"
#include "game/ads/popups/prolongation_popup.h"
#include "game/ads/service/ad_dates.h"
#include "game/input_ui/menus/window_type.h"
#include "game/saves/files/file_io_util.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"

namespace plonx {
namespace {

/// A sandbox whose interstitial becomes due at once, with one loaded.
class InGameAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        EnterLocation();
        LoadInterstitial();
        PassTheCooldown();
    }

    // These helpers look their popup up again at each call, so nothing is kept across a scene
    // change that destroys it.
    static AdsPopup& Countdown() { return Find<AdsPopup>(); }
    static ProlongationPopup& Prolongation() { return Find<ProlongationPopup>(); }
    static std::string CountdownText() { return Countdown()._text->Text(); }
    static bool IsProlongationShown() { return Prolongation()._root->IsActiveInHierarchy(); }
    static int OpenPopups() { return static_cast<int>(Scenes::FindComponents<ConfirmationPopup>().size()); }
    // One second past the interval. This only moves the clock: the service has to see it during an
    // update, so callers run frames or wait before checking anything.
    void MakeDue() { Ads()._timeSinceLastIntersitional = Ads()._intersitionalIntervalSeconds + 1; }
};

TEST_F(InGameAdsTest, ADueInterstitialIsCountedDownThenShownAndFollowedByTheProlongationPopup) {
    EXPECT_TRUE(Sdk().HasBanner());
    // Read before the countdown opens, to have the resting position for comparison once the view
    // has slid back out.
    const float hiddenX = Countdown()._view->AnchoredPosition().x;
    MakeDue();
    _player.RunFrames(3);
    EXPECT_FALSE(Ads().HasInterstitial) << "the countdown resets the due flag";
    EXPECT_EQ(CountdownText(), "ADVERTISING STARTS IN <size=130%>5<size=100%> SEC");
    // The number falls by one a second: it starts at 5, and 3.1 seconds later it reads 2. The next
    // wait brings the total to about 6.3 seconds, past the end of the countdown.
    _player.Wait(3.1f);
    EXPECT_EQ(Countdown()._view->AnchoredPosition().x, Countdown()._openX);
    EXPECT_EQ(CountdownText(), "ADVERTISING STARTS IN <size=130%>2<size=100%> SEC");
    EXPECT_FALSE(_player.CanPress("NoAdsTimeButton")) << "the button slides away during a countdown";
    EXPECT_FALSE(Sdk().IsShowing());
    _player.Wait(3.2f);
    ASSERT_TRUE(Sdk().IsShowing());
    _player.Wait(5.2f);
    _player.Tap("AdClose");
    FinishShowing();

    EXPECT_TRUE(IsProlongationShown());
    // A full interval, 240 seconds. It reads exactly 4 minutes because the clocks stand still
    // while the popup is open after an interstitial.
    EXPECT_EQ(Prolongation()._timerText->Text(), "Next Ad will be in 4 mins 0 sec");
    EXPECT_TRUE(Ads().HasStoppedTimer);
    _player.Wait(2);
    EXPECT_NEAR(Countdown()._view->AnchoredPosition().x, hiddenX, 1);
    Choose("CloseButton");
    EXPECT_FALSE(IsProlongationShown());
    EXPECT_FALSE(Ads().HasStoppedTimer);
    EXPECT_TRUE(_player.CanPress("NoAdsTimeButton")) << "back after the interstitial";
}

// HasInterstitial staying true is the sign that no countdown began, since a countdown resets it.
// The view must also still be at its closed position.
TEST_F(InGameAdsTest, NoCountdownWhileAProlongationRunsOrInTheFirstDay) {
    Ads().HasProlongation = true;
    Ads().CurrentProlongationTime = 100;
    MakeDue();
    _player.Wait(1);
    EXPECT_TRUE(Ads().HasInterstitial);
    EXPECT_EQ(Countdown()._view->AnchoredPosition().x, Countdown()._closeX);

    // The prolongation is cleared first, so that the fresh first launch time is the only thing
    // left to hold the countdown back.
    Ads().HasProlongation = false;
    Ads().CurrentProlongationTime = 0;
    Preferences::SetString(AdsService::FirstLaunchTimeKey, AdDates::FormatDateTime(DateTime::Now()));
    _player.Wait(1);
    EXPECT_TRUE(Ads().HasInterstitial);
    EXPECT_EQ(Countdown()._view->AnchoredPosition().x, Countdown()._closeX);
}

TEST_F(InGameAdsTest, AFingerHeldAtTheEndOfTheCountdownHoldsTheInterstitialBack) {
    MakeDue();
    _player.RunFrames(2);
    _player.Wait(3);
    // The finger goes down about 3 seconds into the countdown and stays down past its end. With
    // the time used up, the label shows two block characters where the number was, and the
    // advertisement waits for the release, however long that takes.
    _player.Down(0, {960, 600});
    _player.Wait(3.5f);
    EXPECT_EQ(CountdownText(), "ADVERTISING STARTS IN \u2590 \u258C SEC");
    _player.Wait(2);
    EXPECT_FALSE(Sdk().IsShowing());
    _player.Up(0);
    // A few frames after the release are enough; the countdown does not start over.
    _player.RunFrames(3);
    EXPECT_TRUE(Sdk().IsShowing());
    _player.Wait(5.2f);
    _player.Tap("AdClose");
    FinishShowing();
}

TEST_F(InGameAdsTest, ThePlayerOpensThePopupWithALiveTimerAndOfflineItSaysWhyOnce) {
    // With 100 of the 240 seconds gone, 140 remain. The frames spent opening the popup take a
    // little more, so the label reads 139 seconds, or 2 mins 19 sec.
    Ads()._timeSinceLastIntersitional = 100;
    Choose("NoAdsTimeButton");
    EXPECT_TRUE(IsProlongationShown());
    EXPECT_EQ(Prolongation()._timerText->Text(), "Next Ad will be in 2 mins 19 sec");
    EXPECT_FALSE(Ads().HasStoppedTimer) << "the clocks run on";

    _player.Device().NetworkReachable = false;
    Choose("AdButton");
    // The handler is called directly for a second request while the first message is still open.
    // It must not stack another popup on top.
    Prolongation().OnAdButtonClicked();
    _player.RunFrames(1);
    EXPECT_EQ(OpenPopups(), 1);
    EXPECT_TRUE(Shows("There is no internet connection."));
    Choose("Got it");
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(IsProlongationShown());
    // Back online, because the rest of the test loads and plays a rewarded advertisement.
    _player.Device().NetworkReachable = true;

    // Watching to the end buys ten minutes, and the popup comes back with the time left.
    LoadRewarded();
    Choose("AdButton");
    EXPECT_TRUE(Ads().HasProlongation);
    EXPECT_TRUE(Sdk().IsShowing());
    _player.Wait(15.2f);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_TRUE(IsProlongationShown());
    EXPECT_FALSE(Ads().HasStoppedTimer);
    // The limit is the ten minutes alone. Some seconds have already run by now, so the total
    // passes it only if time beyond the purchase is counted too.
    EXPECT_GT(Ads().GetTimeToNextAd(), 600);
}

TEST_F(InGameAdsTest, TwoRewardedFailuresShowOnePopupWithTheFirstReason) {
    // The location has one loaded by now, which would show even offline.
    SettingsFile::Override("AdFill", "none");
    // Uses up the advertisement that is already loaded. With the fill set to none no other takes
    // its place, so both requests below must fail.
    if (Rewarded().IsReady()) {
        Rewarded().TryShowReward(nullptr, "here");
        _player.RunFrames(2);
        _player.Tap("AdClose");
        FinishShowing();
    }
    _player.Device().NetworkReachable = false;
    Ads().ShowRewardAdCallback([] {}, "rv_unlocklockeditem");
    Ads().ShowRewardAdCallback([] {}, "rv_unlocklockeditem");
    _player.RunFrames(2);
    EXPECT_EQ(OpenPopups(), 1);
    EXPECT_TRUE(Shows(AdAbsentController::Title));
    // Being offline and having no advertisement are both true here, and the connection is the
    // reason that must be given.
    EXPECT_TRUE(Shows(RewardedAdView::NoConnectionReason));
    EXPECT_FALSE(Shows(RewardedAdView::NoAdReason));
    Choose("Got it");
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(InGameAdsTest, APopupThatGoesWhileItHoldsTheClocksStartsThemAgain) {
    // An interstitial closes, and the location goes while its popup still holds the clocks.
    InterstitialAdView::OnInterstitialHide().Fire();
    ASSERT_TRUE(IsProlongationShown());
    ASSERT_TRUE(Ads().HasStoppedTimer);
    GameShortcuts::Service<ISceneSwitcher>().ExitToMainMenu(WindowType::None);
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    // Nobody pressed the close button, so the clocks run again only if the popup releases them as
    // it goes away with its scene.
    EXPECT_FALSE(Ads().HasStoppedTimer);
}

TEST_F(InGameAdsTest, LeavingTheLocationSavesItAndShowsAnInterstitial) {
    // Counts the files in the save folder whose names begin with the autosave prefix. The count
    // must be zero beforehand, or the check at the end would prove nothing.
    const auto autosaves = [] {
        int count = 0;
        for (const auto& file : ListFiles(FileIoUtil::CurrentDataPath() / "SaveData")) {
            count += file.filename().string().starts_with("AutoSave_") ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(autosaves(), 0);
    Choose("Settings");
    Choose("Main menu");
    Choose("Yes");
    _player.WaitUntil([] { return Sdk().IsShowing(); }, 5);
    _player.Wait(5.2f);
    _player.Tap("AdClose");
    FinishShowing();
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    EXPECT_EQ(Preferences::GetInt(AdsService::InterstitialCountKey), 1);
    EXPECT_EQ(_events.Count("save_scene"), 1) << "the autosave before the interstitial";
    // Its files are written after the location has gone.
    EXPECT_GT(autosaves(), 0);
    EXPECT_FALSE(Ads().HasStoppedTimer);
}

TEST_F(AdsTest, AScenarioLevelShowsNoBannerAndCountsDownToNothing) {
    const auto level = Scenes::Persistent().Services().Resolve<ScenariosDataProvider>().GetConcreteScenarioData(
        "cow-meadow", ScenarioType::Cow);
    ASSERT_TRUE(level);
    _player.Await(Scenes::Persistent().Services().Resolve<ScenarioLoader>().LoadScenarioLevel(*level));
    FinishLoading();
    LoadInterstitial();
    PassTheCooldown();
    Ads()._timeSinceLastIntersitional = Ads()._intersitionalIntervalSeconds + 1;
    // Longer than the roughly 6.3 seconds a sandbox needs from falling due to showing, so a
    // countdown started by mistake would have shown its advertisement by now.
    _player.Wait(8);
    EXPECT_FALSE(Sdk().HasBanner());
    EXPECT_TRUE(Ads().HasInterstitial) << "due, and left for the scenario's own flow";
    EXPECT_FALSE(Sdk().IsShowing());
}

}  // namespace
}  // namespace plonx
