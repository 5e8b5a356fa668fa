/*
 * Plays what a player meets of advertisements: the message when none can be had, the banner, the
 * interstitial that stays away on the first day, and the offer that unlocks a pack. The fixtures
 * build on AdsTest, and two of them put their own starting state into _prepareMore before they
 * call its SetUp. The tests read the advertisement layer through Sdk and the game's side through
 * Ads, and compare both with what is on the screen. Long intervals are skipped by writing the
 * service's timer instead of waiting.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_test.h"
#include "game/ads/ingame/ad_absent_controller.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/ads/popups/ads_popup.h"
#include "game/ads/service/ad_dates.h"
#include "game/hud/library/library_panel.h"
#include "game/saves/panels/confirmation_popup.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

// Counts the popups that exist in the scenes, so a second message on top of the first would show
// as 2.
int MessagesShown() {
    return static_cast<int>(Scenes::FindComponents<ConfirmationPopup>().size());
}

class AdsJourney : public AdsTest {
protected:
    static ObjectLockService& Locks() { return GameShortcuts::Service<ObjectLockService>(); }

    /// Drags a locked item from its cell, where the drag presses its lock, and lets go.
    void TryToDrag(std::string_view name) {
        _hud.CarryOut(name, {1200, 500});
        _player.Up(0);
        _player.RunFrames(2);
    }

    HudPlayer _hud{_player};
};

TEST_F(AdsJourney, OfflineWithNothingLoadedALockSaysTheAdIsAbsentOnce) {
    _player.Device().NetworkReachable = false;
    EnterLocation();
    TryToDrag("Truck");
    _player.Wait(0.5f);
    EXPECT_FALSE(Sdk().IsShowing());
    // Asserted, since the texts checked next belong to this one message.
    ASSERT_EQ(MessagesShown(), 1);
    EXPECT_TRUE(Shows(AdAbsentController::Title));
    EXPECT_TRUE(Shows("There is no internet connection."));
    EXPECT_FALSE(Shows(RewardedAdView::NoAdReason)) << "only the first reason";
    ASSERT_TRUE(_player.CanPress(AdAbsentController::ButtonText));

    // A second press while the message is up adds none.
    Find<AdAbsentController>().ShowRewardFailed(RewardedAdView::NoConnectionReason);
    // The repeat is tried from both ends: on the controller directly, and here through the service
    // that an ordinary reward request uses.
    Ads().ShowRewardAdCallback([] {}, "rv_unlocklockeditem");
    _player.RunFrames(2);
    EXPECT_EQ(MessagesShown(), 1);

    Choose(AdAbsentController::ButtonText);
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_FALSE(Sdk().IsShowing());
}

/// A player in the first day after the first start.
class FirstDayJourney : public AdsTest {
protected:
    void SetUp() override {
        // The first launch is stored as 3600 seconds ago, an hour into the first day. It has to be
        // assigned before the base SetUp runs, or the game would start without it.
        _prepareMore = [] {
            Preferences::SetString(AdsService::FirstLaunchTimeKey,
                                   AdDates::FormatDateTime(DateTime::Now().AddSeconds(-3600)));
        };
        AdsTest::SetUp();
    }
};

TEST_F(FirstDayJourney, ASandboxShowsTheBannerNeverACountdownAndLeavingShowsNoInterstitial) {
    EnterLocation();
    EXPECT_TRUE(Sdk().HasBanner());
    const Rect banner = Sdk().BannerArea();
    // Half the screen's width, give or take a pixel. The y axis points up, so a top edge equal to
    // the screen's height means that the banner touches the top.
    EXPECT_NEAR(banner.Center().x, Screen::Size().x / 2, 1) << "at the top centre";
    EXPECT_EQ(banner.Max.y, Screen::Size().y);
    // Compares the point at which each control is pressed, not its whole area.
    for (const Player::Control& control : _player.Controls()) {
        EXPECT_FALSE(banner.Contains(control.Point)) << control.Name << " lies under the banner";
    }

    // Long past the interval, and past the cooldown: due, but never counted down.
    LoadInterstitial();
    PassTheCooldown();
    // One second beyond the interval, so that the advertisement is due at once; the 8 seconds that
    // follow give a countdown time to appear.
    Ads()._timeSinceLastIntersitional = Ads()._intersitionalIntervalSeconds + 1;
    _player.Wait(8);
    // The interstitial is still loaded and unspent, so the missing countdown is not for want of an
    // advertisement.
    EXPECT_TRUE(Ads().HasInterstitial);
    EXPECT_FALSE(Find<AdsPopup>()._view->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(Sdk().IsShowing());

    Choose("Settings");
    Choose("Main menu");
    Choose("Yes");
    // Looks after every single frame of the way out, as an interstitial that opened and closed in
    // between would escape one check at the end.
    for (int frame = 0; frame < 240; ++frame) {
        ASSERT_FALSE(Sdk().IsShowing()) << "frame " << frame;
        _player.RunFrames(1);
    }
    FinishLoading();
    EXPECT_EQ(_player.SceneName(), "MainMenuScene");
    EXPECT_FALSE(Sdk().HasBanner()) << "the banner goes with the location";
    EXPECT_EQ(Preferences::GetInt(AdsService::InterstitialCountKey), 0);
}

TEST_F(FirstDayJourney, OnANarrowScreenTheBannerKeepsClearOfTheOpenLibrary) {
    // Set before a new Launch, so that the game starts with the narrow width.
    _player.Options().Width = 1440;
    Launch();
    EnterLocation();
    HudPlayer hud{_player};
    hud.ShowItem("Pistol");
    _player.Wait(1);
    const Rect banner = Sdk().BannerArea();
    // The panel's right edge is the largest x among its corners, whatever order they come in.
    float right = 0;
    for (const Vec2 corner : Find<LibraryPanel>().LibraryItemsPanel->WorldCorners()) {
        right = std::max(right, corner.x);
    }
    // A closed library would lie clear of the banner without proving anything, so the test first
    // makes sure that it reaches into the screen.
    ASSERT_GT(right, 400) << "the library is open";
    EXPECT_LT(right, banner.Min.x);
}

TEST_F(AdsJourney, TheOfferBadgeOpensItsPackByOneAdvertisement) {
    EnterLocation();
    // Loaded before the offer is opened, because its watch button needs an advertisement to show.
    LoadRewarded();
    ASSERT_TRUE(_player.CanPress("OfferButton"));
    Choose("OfferButton");
    ASSERT_TRUE(_player.CanPress("OfferWatchButton"));
    Choose("OfferWatchButton");
    ASSERT_TRUE(Sdk().IsShowing());
    _player.Wait(15.2f);
    _player.Tap("AdClose");
    FinishShowing();

    const auto& offers = GameShortcuts::Service<AdsSpecialOfferService>();
    // One advertisement has to unlock the whole pack, so each item is asked for, and a failure
    // names the item.
    for (const ObjectDataContainerPtr& item : offers.OfferPackContainer->Items) {
        EXPECT_TRUE(Locks().IsItemUnlocked(*item->ObjectData)) << item->Id;
    }
    EXPECT_FALSE(Find<AdsSpecialOfferPopup>()._root->IsActiveInHierarchy()) << "201 closes";
    EXPECT_FALSE(_player.CanPress("OfferButton")) << "the badge hides";
    EXPECT_TRUE(Shows("UNLOCKED!"));
    Choose("Great!");
    // Asked again with the message closed, since a message lying over the badge might also keep it
    // from being pressed.
    EXPECT_FALSE(_player.CanPress("OfferButton"));
}

/// A player who refused personalised advertisements, with no advertisement to be had.
class NoFillJourney : public AdsTest {
protected:
    void SetUp() override {
        // Both settings must be in place before the base SetUp: no advertisement is ever filled,
        // and personal advertisements are refused.
        _prepareMore = [] {
            SettingsFile::Override("AdFill", "none");
            Preferences::SetInt("PersonalAds", 0);
        };
        AdsTest::SetUp();
    }
};

TEST_F(NoFillJourney, TheMenuSaysTheAdIsAbsentAndTheLayerKnowsTheRefusal) {
    // The refusal does not keep the layer from starting; it is only passed on to it.
    EXPECT_TRUE(Sdk().IsInitialized());
    EXPECT_FALSE(Sdk().HasUserConsent());
    ASSERT_EQ(_player.SceneName(), "MainMenuScene");
    // The callback is the reward, so it fails the test if it is granted without an advertisement.
    Ads().ShowRewardAdCallback([] { FAIL(); }, "rv_freeticketgiveaway");
    _player.RunFrames(2);
    EXPECT_EQ(MessagesShown(), 1);
    // The network is not cut here, so the reason differs from the offline one.
    EXPECT_TRUE(Shows(RewardedAdView::NoAdReason));
    Choose(AdAbsentController::ButtonText);
    EXPECT_EQ(MessagesShown(), 0);
}

}  // namespace
}  // namespace plonx
