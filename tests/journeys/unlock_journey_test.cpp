/*
 * Plays the unlocking of library items on the running game: a press on an item's lock starts an
 * advertisement or an offer, and how that ends decides what opens. The fixture sees one lock from
 * three sides: the lock service's answer, the cover over the library cell, and the shipped pack
 * data that lists the items. A test enters the location and loads a rewarded advertisement before
 * it presses a lock. Expected items are tied to the shipped packs by id or by position, so
 * reordering those packs affects the assertions.
 */
#include <gmock/gmock.h>

#include "authored/ads/item_packs.h"
#include "game/ads/ads_test.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_item_view_model.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/library/library_view_item.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/locations/settings/parallax_button.h"
#include "game/objects/object_controller.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

class UnlockJourney : public AdsTest {
protected:
    static ObjectLockService& Locks() { return Scenes::Persistent().Services().Resolve<ObjectLockService>(); }

    // Searches the rewarded packs alone and returns a reference into the pack data. An unknown id
    // throws, so the test ends with that id in its message.
    static const ObjectData& Item(const std::string& id) {
        for (const PackContainerPtr& pack : ShippedItemPacks().RewardedPacks) {
            for (const auto& item : pack->Items) {
                if (item->ObjectData->Id == id) {
                    return *item->ObjectData;
                }
            }
        }
        throw std::runtime_error("No pack locks " + id);
    }

    // Takes the text shown on the cell, such as "Truck", where Item takes the id "truck". The
    // blocker component has to be there for an open item too, as an open cell is told by a
    // disabled blocker.
    bool IsCovered(std::string_view name) {
        const ListViewItem& cell = _hud.ShowItem(name);
        return cell.GetNode().GetComponentInChildren<UiViewItemAdsBlocker>()->IsEnabled();
    }

    /// Drags the locked item from its cell, where the drag presses its lock, and lets go.
    void TryToDrag(std::string_view name) {
        _hud.CarryOut(name, {1200, 500});
        _player.Up(0);
        _player.RunFrames(2);
    }

    /// Watches the advertisement to its end, and closes it.
    void WatchToTheEnd() {
        // The wait has to outlast the advertisement: closed after 2 seconds, as another test does,
        // it opens nothing.
        _player.Wait(16);
        _player.Tap("AdClose");
        FinishShowing();
    }

    HudPlayer _hud{_player};
};

TEST_F(UnlockJourney, ALockedObjectPlaysAnAdvertisementInPlaceOfADragAndWatchedToTheEndOpensItsPack) {
    EnterLocation();
    LoadRewarded();
    EXPECT_TRUE(IsCovered("Truck"));
    TryToDrag("Truck");
    ASSERT_TRUE(Sdk().IsShowing()) << "the drag pressed the cell's lock, which plays the house advertisement";

    WatchToTheEnd();
    for (const char* id : {"truck", "ramp", "traffic_cone", "cinder_block"}) {
        EXPECT_TRUE(Locks().IsItemUnlocked(Item(id))) << id;
    }
    // What opened is shown as a gift, in the pack's order, until the player has seen it.
    const auto& received = Find<AdsSpecialOfferRecivedPopup>();
    ASSERT_TRUE(received.IsActive());
    std::vector<SpritePtr> pictures;
    for (const auto& item : received.Items()) {
        pictures.push_back(item->_image->Sprite);
    }
    EXPECT_EQ(pictures, (std::vector<SpritePtr>{Item("truck").Image, Item("ramp").Image, Item("traffic_cone").Image,
                                                Item("cinder_block").Image}));
    _player.Tap("Great!");
    _player.Wait(0.5f);
    const PackContainer& volcano = *ShippedItemPacks().RewardedPacks.front();
    // The pack holds more than objects: its location, background and preset open with the same
    // advertisement.
    EXPECT_TRUE(Locks().IsItemUnlocked(*volcano.Locations.front()->Data));
    EXPECT_TRUE(Locks().IsItemUnlocked(*volcano.Backgrounds.front()));
    EXPECT_TRUE(Locks().IsItemUnlocked(*volcano.Presets.front().PresetData));
    EXPECT_FALSE(IsCovered("Truck")) << "the cover goes with the unlock";
    EXPECT_FALSE(IsCovered("Ramp"));
    EXPECT_EQ(_hud.DragOut("Truck", {2, 1}).DefaultInitializationModel()->Id, "truck");

    Launch();
    EnterLocation();
    EXPECT_FALSE(IsCovered("Truck")) << "it stays open after a restart";
    EXPECT_TRUE(IsCovered("Armed Car")) << "another pack stays locked";
}

TEST_F(UnlockJourney, ClosingTheAdvertisementEarlyOpensNothingAndAnEndedPackOpensItsItemAlone) {
    EnterLocation();
    LoadRewarded();
    // Counted before the drag, so objects that the location brings along do not disturb the
    // comparison.
    const std::size_t placed = Scenes::FindComponents<ObjectController>().size();
    TryToDrag("Sofa");
    ASSERT_TRUE(Sdk().IsShowing());
    _player.Wait(2);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_FALSE(Locks().IsItemUnlocked(Item("sofa")));
    EXPECT_TRUE(IsCovered("Sofa"));
    EXPECT_EQ(Scenes::FindComponents<ObjectController>().size(), placed) << "a locked item is never placed";

    // The early close has used up the first advertisement, so the second attempt needs its own.
    LoadRewarded();
    TryToDrag("Sofa");
    WatchToTheEnd();
    _player.Tap("Great!");
    _player.Wait(0.5f);
    EXPECT_TRUE(Locks().IsItemUnlocked(Item("sofa")));
    EXPECT_FALSE(Locks().IsItemUnlocked(Item("bed"))) << "its pack has ended, so the sofa opens alone";
    EXPECT_TRUE(IsCovered("Bed"));
}

TEST_F(UnlockJourney, AnObjectOfTheSpecialOfferOpensTheOfferInPlaceOfAnAdvertisement) {
    EnterLocation();
    LoadRewarded();
    const auto& offer = Find<AdsSpecialOfferPopup>();
    // Checked hidden beforehand, or finding it active later would prove nothing about the drag.
    ASSERT_FALSE(offer._root->IsActiveInHierarchy());
    TryToDrag("Stove");
    _player.Wait(0.5f);
    EXPECT_FALSE(Sdk().IsShowing());
    EXPECT_TRUE(offer._root->IsActiveInHierarchy()) << "the stove is on offer, so its lock opens the offer";
    EXPECT_FALSE(Locks().IsItemUnlocked(Item("stove")));
}

TEST_F(UnlockJourney, TheWeaponHeldBackForTheToursOfferHasNoCell) {
    EnterLocation();
    _hud.OpenGroup(ObjectGroup::Weapons);
    const ListView& list = *HudPlayer::Gui().LibraryPanel->LibraryItems;
    // Searches the list's own models, since the test has to tell a cell that exists but is
    // inactive from one that is missing.
    const auto cellOf = [&list](std::string_view name) {
        return list.FindItem<LibraryItemViewModel>(
            [name](const LibraryItemViewModel& item) { return item.Text == name; });
    };
    ASSERT_NE(cellOf("Ray Gun"), nullptr);
    EXPECT_FALSE(cellOf("Ray Gun")->GetNode().IsActiveSelf());
    EXPECT_TRUE(cellOf("Pistol")->GetNode().IsActiveSelf());
}

TEST_F(UnlockJourney, ALockedBackgroundInTheSettingsOpensBehindItsLock) {
    EnterLocation();
    LoadRewarded();
    OpenSettings();
    const Node& lock = *Find<ParallaxButton>("EmbersView").GetNode().Find("AdsLock");
    ASSERT_TRUE(lock.IsActiveSelf());
    _player.Tap("AdsLock");
    ASSERT_TRUE(Sdk().IsShowing()) << "the press reached the lock";
    WatchToTheEnd();
    // Works only while "EmbersView" shows the first background of the first rewarded pack, the
    // same pack that holds the truck.
    EXPECT_TRUE(Locks().IsItemUnlocked(*ShippedItemPacks().RewardedPacks.front()->Backgrounds.front()));
    EXPECT_TRUE(Locks().IsItemUnlocked(Item("truck"))) << "the background's pack opened whole";
    _player.Wait(3);
    // Looked up anew instead of through `lock`, whose node is expected to be gone by now.
    EXPECT_EQ(Find<ParallaxButton>("EmbersView").GetNode().Find("AdsLock"), nullptr) << "the lock has played out";
}

}  // namespace
}  // namespace plonx
