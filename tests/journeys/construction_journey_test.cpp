/*
 * Tests what happens when a player tries to place something that needs more than has been earned.
 * A popup lists what is lacking, its rows lead to an advertisement or to the daily calendar, and a
 * row goes once its need is met. CarryOut brings the item over the scene with the finger still
 * down and Game.Up drops it, so placement is judged only after both. The object count then tells
 * whether anything was placed, and the bomb's CurrentAmount whether uses were spent or earned.
 */
#include <gmock/gmock.h>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/storage/date_time.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/consumables/not_enough_items_popup.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/service/save_service.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A player's construction of a truck, which a rewarded advertisement opens, and three bombs, of which two are left.
class ConstructionJourney : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        std::vector<Ref<Component>> roots{Place("truck", -3).Keeper()};
        for (const float x : {1.f, 2.f, 3.f}) {
            roots.emplace_back(Place("bomb", x).Keeper());
        }
        SaveConstruction("Convoy", std::move(roots));
        // Placing the three bombs above costs no uses, so this one call takes the amount from 3 to
        // 2, one short of what the construction needs.
        Service<ConsumableObjectsManager>().ConsumeObject("bomb", 1, true, "Test");
    }

    static LockedObjectsDependenciesPopup& Popup() { return Find<LockedObjectsDependenciesPopup>(); }
    static std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        for (const auto& [id, row] : Popup().Rows()) {
            // The text is copied into a string, so the list stays valid when the row is later
            // removed.
            texts.push_back(std::string(row->itemNameText->Text()));
        }
        return texts;
    }

    /// Plays the advertisement that the button starts to its end, and closes it.
    void WatchAdvertisementFrom(std::string_view button) {
        // The game has one loaded by now.
        Game.Wait(2);
        Game.Tap(button);
        Game.WaitUntil([] { return Platform::HouseAds().IsShowing(); }, 5);
        // The close button is tapped only after the advertisement has had 15.2 seconds to run. The
        // frames after it closes give the reward time to reach the popup.
        Game.Wait(15.2f);
        Game.Tap("AdClose");
        Game.WaitUntil([] { return !Platform::HouseAds().IsShowing(); }, 30);
        Game.RunFrames(8);
    }
};

TEST_F(ConstructionJourney, WhatTheConstructionLacksIsListedAndEachRowGoesWhenItIsMetThenThePopup) {
    // Later counts are compared with this one, so objects that SetUp left in the scene do not
    // matter.
    const std::size_t placed = ObjectCount();
    Hud.CarryOut("Convoy", Game.ToScreen({0, 2}));
    Game.Up(0);
    Game.Wait(0.5f);
    EXPECT_EQ(ObjectCount(), placed) << "nothing of it is placed";
    ASSERT_TRUE(Popup().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Popup().titleTmp->Text(), "OOPS!");
    EXPECT_EQ(Popup().subtitleTmp->Text(), "THIS MOD CONTAINS ITEMS YOU CAN'T USE YET");
    // The truck's row reads LOCKED; the bombs share one row, which says that 2 of the 3 needed
    // uses are there. The order of the rows is left open.
    EXPECT_THAT(RowTexts(), UnorderedElementsAre("LOCKED", "2/3"));
    EXPECT_EQ(Service<ConsumableObjectsManager>().GetConsumableObjectData("bomb")->CurrentAmount, 2)
        << "no use is spent on what is not placed";

    WatchAdvertisementFrom("UNLOCK");
    // What was opened is shown as a gift first.
    Game.Tap("Great!");
    Game.Wait(0.5f);
    EXPECT_THAT(RowTexts(), ElementsAre("2/3"));
    ASSERT_TRUE(Popup().GetNode().IsActiveInHierarchy());

    WatchAdvertisementFrom("GET 1 NOW");
    // The amount is now 3 of 3, so the last row goes and the popup closes with it.
    EXPECT_TRUE(Popup().Rows().empty());
    EXPECT_FALSE(Popup().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Service<ConsumableObjectsManager>().GetConsumableObjectData("bomb")->CurrentAmount, 3);

    // Now it places, and spends its three uses.
    Hud.CarryOut("Convoy", Game.ToScreen({0, 2}));
    Game.Up(0);
    Game.Wait(0.5f);
    // One truck and three bombs make four new objects, and the bombs take the amount from 3 to 0.
    EXPECT_EQ(ObjectCount(), placed + 4);
    EXPECT_EQ(Service<ConsumableObjectsManager>().GetConsumableObjectData("bomb")->CurrentAmount, 0);
}

TEST_F(ConstructionJourney, AnObjectOfADayStillToComeLeadsToTheCalendarWhoseCollectionTakesItsRowAway) {
    // The crate needs nothing, so the saucer alone gives a row.
    SaveConstruction("Landing", {Place("saucer", -2).Keeper(), Place("crate", 2).Keeper()});
    Hud.CarryOut("Landing", Game.ToScreen({0, 2}));
    Game.Up(0);
    Game.Wait(0.5f);
    EXPECT_THAT(RowTexts(), ElementsAre("DAILY REWARD"));
    Choose("CALENDAR");
    ASSERT_TRUE(Find<RewardScroller>().GetNode().IsActiveInHierarchy());
    Choose("Collect");
    EXPECT_THAT(RowTexts(), ElementsAre("DAILY REWARD")) << "the rows wait for the calendar to close";
    Game.Tap(Game.PointOf("Close"));
    Game.Wait(0.5f);
    EXPECT_TRUE(Popup().Rows().empty());
    EXPECT_FALSE(Popup().GetNode().IsActiveInHierarchy());
}

TEST_F(ConstructionJourney, ALimitedObjectsCellOffersMoreUsesBesideItAtEitherWidth) {
    constexpr std::string_view MoreUses = "MoreUsesButton(Clone)";
    const ListViewItem& cell = Hud.ShowItem("Bomb");
    Game.Wait(0.5f);
    // Each pass ends by switching the library's width: the first makes it narrow, the second wide
    // again, so the advertisement below is watched at the width the test began with.
    for (const bool narrow : {false, true}) {
        const Rect cellArea = cell.RectTransform().ScreenBounds();
        const Vec2 point = Game.PointOf(MoreUses);
        EXPECT_GT(point.x, cellArea.Max.x) << "beside the cell, narrow " << narrow;
        // The button must sit within one cell height of the cell's right edge. For a cell that
        // ends at x 300 and is 80 high, that means between 300 and 380, and at most 20 off its
        // middle.
        EXPECT_LT(point.x, cellArea.Max.x + (cellArea.Size().y)) << narrow;
        EXPECT_NEAR(point.y, cellArea.Center().y, cellArea.Size().y / 4) << narrow;
        Game.Tap("LibrarySizeButton");
        Game.Wait(1);
    }
    WatchAdvertisementFrom(MoreUses);
    EXPECT_EQ(Service<ConsumableObjectsManager>().GetConsumableObjectData("bomb")->CurrentAmount, 3);
    EXPECT_FALSE(Game.CanPress(MoreUses)) << "at the limit there is no more to earn";
}

TEST_F(ConstructionJourney, ABombWithoutUsesOffersMoreForAnAdvertisementAndTellsWhenTheNextComes) {
    // SetUp left two uses, so this brings the bomb to 0.
    Service<ConsumableObjectsManager>().ConsumeObject("bomb", 2, true, "Test");
    const std::size_t placed = ObjectCount();
    Hud.CarryOut("Bomb", Game.ToScreen({0, 2}));
    Game.Up(0);
    Game.Wait(0.5f);
    EXPECT_EQ(ObjectCount(), placed);
    auto& popup = Find<NotEnoughItemsPopup>();
    ASSERT_TRUE(popup.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(popup.currentAmountText->Text(), "0/3");
    EXPECT_EQ(popup.getButtonText->Text(), "Get 1 now");
    Game.Wait(1.1f);
    // The seconds are matched loosely, because the frames run since the use was spent are not
    // counted exactly.
    EXPECT_THAT(std::string(popup.timerText->Text()), testing::MatchesRegex("4m:[0-9]+s to get \\+1"));

    WatchAdvertisementFrom("Get 1 now");
    EXPECT_FALSE(popup.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Service<ConsumableObjectsManager>().GetConsumableObjectData("bomb")->CurrentAmount, 1);
    Hud.CarryOut("Bomb", Game.ToScreen({0, 2}));
    Game.Up(0);
    Game.Wait(0.5f);
    // The one use earned pays for one bomb.
    EXPECT_EQ(ObjectCount(), placed + 1);
}

}  // namespace
}  // namespace plonx
