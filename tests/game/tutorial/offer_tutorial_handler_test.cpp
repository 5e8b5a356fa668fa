/*
 * Takes the tutorial's item offer through its two outcomes, closing it and watching the ad, with
 * the handler made by the game's own factory. Offer starts the step and returns its pending task
 * while the popup is on screen. The tests then press the popup's buttons and check the item's
 * lock, the weapons in the location and whether the step has ended.
 */
#include <gtest/gtest.h>

#include "authored/catalogue/catalogue.h"
#include "game/ads/ads_test.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/tutorial/data/tutorial_sequence.h"
#include "game/tutorial/handlers/offer_reward.h"
#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {
namespace {

class OfferTutorialHandlerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        EnterLocation();
    }

    // Each call builds a new step for the same item, so IsUnlocked can use one just to look up the
    // item's data.
    static std::shared_ptr<TutorialSequenceItemOfferPopup> OfferStep() {
        auto step = std::make_shared<TutorialSequenceItemOfferPopup>();
        step->ObjectDataContainer = CatalogueEntry(UnlockObjectParamsData::OnboardingOfferId);
        step->AnalyticsName = "offer";
        return step;
    }

    // Returns display names, not catalogue ids, and repeats a name for each copy, so a test can
    // check both what is left and how many.
    static std::vector<std::string> Weapons() {
        std::vector<std::string> names;
        for (const GameShortcuts::PlacedObject& object : GameShortcuts::Objects()) {
            if (object.Type == ObjectType::Weapon) {
                names.push_back(object.Name);
            }
        }
        return names;
    }

    static bool IsUnlocked() {
        return GameShortcuts::Service<ObjectLockService>().IsItemUnlocked(
            *OfferStep()->ObjectDataContainer->ObjectData);
    }

    // Starts the step and returns while it is still waiting for the player. Going through the
    // factory also checks that this kind of step gets the offer's handler.
    Task<> Offer() {
        _handler = GameShortcuts::Service<TutorialHandlerFactory>().CreateHandler(OfferStep());
        EXPECT_TRUE(dynamic_cast<OfferTutorialHandler*>(_handler.get()));
        Task<> handled = _handler->Handle();
        _player.Wait(0.5f);
        EXPECT_TRUE(Find<OneTimeItemOfferAdsPopup>().GetNode().IsActiveInHierarchy());
        return handled;
    }

    // Held by the fixture because the task outlives Offer. The tests' own task is a local and is
    // gone before this member is destroyed.
    TutorialHandlerPtr _handler;
};

TEST_F(OfferTutorialHandlerTest, ClosingTheOfferGivesNothingAndEndsTheStep) {
    _shortcuts.Spawn("human_ragdoll", {-1, 0.6f});
    _shortcuts.Spawn("pistol", {1, 0.3f});
    _player.Wait(1);
    const Task<> handled = Offer();
    Choose("GiftCloseButton");
    // Closing the offer asks a question first, and the step ends only after this answer.
    Choose("ConfirmButton");
    _player.Wait(0.5f);
    EXPECT_TRUE(handled.HasSucceeded());
    // The question goes with the offer, and the game is free again.
    EXPECT_FALSE(_player.CanPress("ConfirmButton"));
    EXPECT_TRUE(_player.CanPress("Library"));
    EXPECT_FALSE(IsUnlocked());
    // A declined offer leaves the pistol that was lying there.
    EXPECT_EQ(Weapons(), std::vector<std::string>{"Pistol"});
}

TEST_F(OfferTutorialHandlerTest, AWatchedOfferPutsTheItemInTheFirstHandAndTakesEveryOtherWeapon) {
    _shortcuts.Spawn("human_ragdoll", {-1, 0.6f});
    _shortcuts.Spawn("pistol", {1, 0.3f});
    _shortcuts.Spawn("pistol", {2, 0.3f});
    _player.Wait(1);
    const Task<> handled = Offer();
    // The ad is loaded before the button is pressed, so that there is one to show.
    LoadRewarded();
    Choose("GiftWatchButton");
    ASSERT_TRUE(Sdk().IsShowing());
    // The ad has to run for a while before its close button is pressed.
    _player.Wait(15.2f);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_TRUE(IsUnlocked());
    // Both pistols are gone, and the one weapon left is the reward.
    EXPECT_EQ(Weapons(), std::vector<std::string>{"Ray Gun"});
    const auto& ragdoll = Find<RagdollController>();
    // Inactive nodes are searched too, so the controller is found whether or not its node is
    // active.
    EXPECT_FALSE(ragdoll.GetNode()
                     .GetComponentInChildren<RagdollEquipmentController>(Inactive::Include)
                     ->EquippedWeaponsDictionary()
                     .empty());
    // The step waits while the gift shows what opened.
    EXPECT_FALSE(handled.IsDone());
    Choose("OkButton");
    _player.Wait(0.5f);
    EXPECT_TRUE(handled.HasSucceeded());
}

}  // namespace
}  // namespace plonx
