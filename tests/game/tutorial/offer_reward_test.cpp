/*
 * Checks how a reward is handed to a character: the weapon goes into the hand of the first one and
 * the other weapons are removed. The tests place characters and objects, give an item by its
 * catalogue name, then count what is left by kind.
 */
#include "authored/catalogue/catalogue.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/tutorial/handlers/offer_reward.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class OfferRewardTest : public HudTest {
protected:
    // Returns the answer of the call itself, but only after half a second, so that spawning,
    // equipping and removing have taken effect when the caller counts.
    bool Give(const std::string& item) {
        const bool given = TryGiveItemToRagdoll(CatalogueEntry(item)->ObjectData, Service<ObjectTracker>(),
                                                Service<ObjectsSpawner>(), Service<ObjectDestructionService>());
        Game.Wait(0.5f);
        return given;
    }
    // Counts a weapon held in a hand just like one on the ground.
    static long Count(ObjectType type) {
        return std::ranges::count(GameShortcuts::Objects(), type, &GameShortcuts::PlacedObject::Type);
    }
};

TEST_F(OfferRewardTest, TheRewardGoesIntoTheFirstCharactersHandAndEveryOtherWeaponGoes) {
    const auto& first = *Place("human_ragdoll", 0).As<RagdollController>();
    Place("human_ragdoll", 2);
    Place("rifle", -2);
    ASSERT_TRUE(Give("shotgun"));
    EXPECT_TRUE(first.EquipmentController->HoldsWeaponOn(BoneType::HAND_FRONT));
    // The rifle on the ground is gone, and the one weapon left is the shotgun in the hand.
    EXPECT_EQ(Count(ObjectType::Weapon), 1);

    // A second reward takes the place of the first, even in a hand.
    ASSERT_TRUE(Give("pistol"));
    EXPECT_EQ(Count(ObjectType::Weapon), 1);
    EXPECT_TRUE(first.EquipmentController->HoldsWeaponOn(BoneType::HAND_FRONT));
}

TEST_F(OfferRewardTest, WithoutACharacterNothingIsPlacedAndWhatIsNoWeaponRemovesNone) {
    Place("rifle", -2);
    EXPECT_FALSE(Give("pistol"));
    EXPECT_EQ(Count(ObjectType::Weapon), 1);
    Place("human_ragdoll", 0);
    // A character is present now, so the refusal is due to the item. The rifle stays, yet the
    // count of environment objects below shows that the crate was placed all the same.
    EXPECT_FALSE(Give("crate"));
    EXPECT_EQ(Count(ObjectType::Weapon), 1);
    EXPECT_EQ(Count(ObjectType::Environment), 1);
}

}  // namespace
}  // namespace plonx
