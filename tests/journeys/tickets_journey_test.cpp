/*
 * Plays the ticket economy through the screens: earning free tickets with a rewarded
 * advertisement, spending one on a locked location, and falling back to the advertisement when
 * there are none. Taps go in by node name, while results are read both from shown labels and from
 * services of the persistent scene, so display and stored state are checked against each other.
 * Later steps in a test rest on what earlier ones left, such as the three tickets from which one
 * is then spent. The waits belong to the checks, because counting and unlocking finish some time
 * after the tap.
 */
#include <gmock/gmock.h>

#include "authored/ads/item_packs.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/ads_test.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/tickets/skip_it_popup.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/ads/tickets/skipit_counter.h"
#include "game/ads/tickets/tickets_window.h"
#include "game/hud/menu/picker/preset_locker.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

using testing::ElementsAre;

class TicketsJourney : public AdsTest {
protected:
    static SkipItProvider& Tickets() { return Scenes::Persistent().Services().Resolve<SkipItProvider>(); }
    // Depends on the order of the shipped packs: the first location of the first rewarded pack
    // must exist and be the one labelled "Volcano", as the label and event checks below expect.
    static const LocationData& Volcano() { return *ShippedItemPacks().RewardedPacks.front()->Locations.front()->Data; }

    /// The text of the first shown label of that name.
    static std::string TextOf(std::string_view name) {
        for (const UiText* text : Scenes::FindComponents<UiText>()) {
            if (text->GetNode().Name() == name) {
                return text->Text();
            }
        }
        return "";
    }

    /// What the menu's counter reads at each change, and how much game time lay between the changes.
    struct Counted {
        std::vector<std::string> Texts;
        // One shorter than Texts, since the time before the first change is left out: three texts
        // give two steps.
        std::vector<double> Steps;
    };

    // Samples the label after each single frame, so a value that lasts for at least one frame is
    // not missed. The duration becomes a frame count at 120 per second, so 1 gives 120 samples.
    Counted WatchCounter(float seconds) {
        Counted counted;
        // The starting text is the baseline and is not recorded; a counter that stands still gives
        // two empty lists.
        std::string shown = TextOf("Count");
        double changedAt = Time::Now();
        for (int frame = 0; frame < seconds * 120; ++frame) {
            _player.RunFrames(1);
            if (const std::string now = TextOf("Count"); now != shown) {
                if (!counted.Texts.empty()) {
                    counted.Steps.push_back(Time::Now() - changedAt);
                }
                counted.Texts.push_back(shown = now);
                changedAt = Time::Now();
            }
        }
        return counted;
    }
};

TEST_F(TicketsJourney, TheFreeOfferGivesThreeForAnAdvertisementAndATicketOpensALocationsPackAQuarterSecondLater) {
    EXPECT_EQ(TextOf("Count"), "00000");
    Choose("SkipitCounter");
    EXPECT_EQ(TextOf("Ready"), "Ready to take!");
    LoadRewarded();
    Choose("ClaimButton");
    Choose("TakeMoreButton");
    ASSERT_TRUE(Sdk().IsShowing());
    _player.Wait(16);
    _player.Tap("AdClose");
    // Has to follow the close directly: a wait in between would swallow the first changes.
    const Counted counted = WatchCounter(1);
    EXPECT_THAT(counted.Texts, ElementsAre("00001", "00002", "00003"));
    // A change is noticed at the end of a frame, which is why the interval is compared with a
    // tolerance.
    for (const double step : counted.Steps) {
        EXPECT_NEAR(step, SkipitCounter::AccrualDelay, 0.01);
    }
    EXPECT_EQ(Tickets().SkipCount(), 3);
    // Depends on how long the watch above ran; a longer one would leave a lower reading.
    EXPECT_EQ(TextOf("CooldownTimer"), "7h:59m:59s");

    Choose("CloseButton");
    Choose("Sandbox");
    auto& locks = Scenes::Persistent().Services().Resolve<ObjectLockService>();
    ASSERT_FALSE(locks.IsItemUnlocked(Volcano()));
    Choose("Unlock");
    EXPECT_EQ(TextOf("ItemName"), "Volcano") << "with tickets, the lock offers one";
    const SkipItPopup& popup = Find<SkipItPopup>();
    EXPECT_TRUE(popup.rewardPreviewBackground->IsEnabled()) << "a location shows its background";
    EXPECT_EQ(popup.rewardPreviewBackground->Sprite, Volcano().BackgroundSprite);
    _player.Tap("UseSkipItButton");
    _player.RunFrames(1);
    // The whole list is compared, so a second decision or a decision before the showing fails too.
    EXPECT_THAT(
        _events.Of("attribution", "skipit_popup"),
        ElementsAre("skipit_popup_shown placement=Volcano", "skipit_popup_decision placement=Volcano decision=skip:"));
    // The ticket is taken at once, 3 - 1 = 2, while the pack is still closed.
    EXPECT_EQ(Tickets().SkipCount(), 2);
    EXPECT_EQ(TextOf("Count"), "00002");
    // The two waits bracket the quarter second: still locked after about 0.2 s, open after about
    // 0.3 s.
    _player.Wait(0.2f);
    EXPECT_FALSE(locks.IsItemUnlocked(Volcano()));
    _player.Wait(0.1f);
    EXPECT_TRUE(locks.IsItemUnlocked(Volcano())) << "the ticket opens the location's pack";
    // An item of the same pack opens too, so the ticket is not spent on the location alone.
    EXPECT_TRUE(locks.IsItemUnlocked(*ShippedItemPacks().RewardedPacks.front()->Items.front()->ObjectData));
    EXPECT_EQ(Scenes::FindComponents<PresetLocker>().size(), 1u) << "the lock plays its unlock";
    _player.Wait(3);
    EXPECT_TRUE(Scenes::FindComponents<PresetLocker>().empty());
}

TEST_F(TicketsJourney, InALocationTheCounterOfTheTicketPopupLeadsToTheWindowOfTheTickets) {
    EnterLocation();
    // One ticket is enough to turn the advertisement into the popup.
    Tickets().AddSkipIt(1);
    HudPlayer hud(_player);
    hud.CarryOut("Truck", {1200, 500});
    // Finger 0 is still down after the carrying, and lifting it ends the drag.
    _player.Up(0);
    _player.Wait(0.5f);
    ASSERT_EQ(Scenes::FindComponents<SkipItPopup>().size(), 1u) << "a ticket is offered in place of the advertisement";
    EXPECT_EQ(TextOf("ItemName"), "Truck");
    // Drops the events of the showing, so the check below sees just what the tap on the counter
    // causes.
    _events.Clear();
    Choose("SkipitCounter");
    EXPECT_TRUE(Scenes::FindComponents<SkipItPopup>().empty());
    EXPECT_TRUE(_events.Of("attribution", "skipit_popup_decision").empty()) << "the counter answers nothing";
    EXPECT_TRUE(Find<TicketsWindow>().HasOpen());
    EXPECT_EQ(Tickets().SkipCount(), 1) << "nothing was spent";
    Choose("CloseButton");
    // The window can still be found after closing, so its open state is asked rather than its
    // presence.
    EXPECT_FALSE(Find<TicketsWindow>().HasOpen());
}

TEST_F(TicketsJourney, WithoutTicketsALockedPresetPlaysTheAdvertisementAndItsOverlayGoesWithTheUnlock) {
    Choose("Presets");
    ASSERT_EQ(Scenes::FindComponents<PresetLocker>().size(), 1u) << "one preset of the shipped packs is locked";
    // Loaded before the tap, because without tickets the lock goes straight to the advertisement
    // with no popup in between.
    LoadRewarded();
    Choose("Unlock");
    ASSERT_TRUE(Sdk().IsShowing()) << "no tickets, so straight to the advertisement";
    _player.Wait(16);
    _player.Tap("AdClose");
    FinishShowing();
    // Gives the overlay time to play its unlock and disappear, as in the first test.
    _player.Wait(3);
    EXPECT_TRUE(Scenes::FindComponents<PresetLocker>().empty());
    const PresetData& preset = *ShippedItemPacks().RewardedPacks.front()->Presets.front().PresetData;
    EXPECT_TRUE(Scenes::Persistent().Services().Resolve<ObjectLockService>().IsItemUnlocked(preset));
}

}  // namespace
}  // namespace plonx
