/*
 * Checks the shipped item packs against a launched game. The tests cover the packs' dates and
 * contents, that nothing a new player needs is locked, and that no locked id is also the key of a
 * stored preference. AllPacks joins the rewarded and one-time packs, and LockedIds gathers from
 * them the ids that the later tests compare with.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "authored/ads/item_packs.h"
#include "authored/locations/location_library.h"
#include "authored/locations/scenery.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/common/utilities/invariant_date.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "harness/game_journey.h"

namespace plonx {
namespace {

using testing::Contains;
using testing::Not;

std::vector<PackContainerPtr> AllPacks() {
    std::vector<PackContainerPtr> packs = ShippedItemPacks().RewardedPacks;
    // The two iterators come from separate calls, so ShippedItemPacks has to return the same
    // object each time.
    packs.insert(packs.end(), ShippedItemPacks().OneTimeOfferPacks.begin(), ShippedItemPacks().OneTimeOfferPacks.end());
    return packs;
}

/// Every id that a shipped pack locks, of all four kinds.
std::set<std::string> LockedIds() {
    std::set<std::string> ids;
    for (const PackContainerPtr& pack : AllPacks()) {
        for (const auto& item : pack->Items) {
            ids.insert(item->ObjectData->Id);
        }
        for (const auto& preset : pack->Presets) {
            // Presets are entered by name, the other three kinds by id. An entry found in several
            // packs is kept once.
            ids.insert(preset.PresetData->Name);
        }
        for (const auto& background : pack->Backgrounds) {
            ids.insert(background->ID);
        }
        for (const auto& location : pack->Locations) {
            ids.insert(location->Data->LocationId);
        }
    }
    return ids;
}

class ItemPacksTest : public GameJourney {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(ItemPacksTest, EveryDateReadsAndEachKindOfPackIsThere) {
    for (const PackContainerPtr& pack : AllPacks()) {
        const auto start = InvariantDate::ParseDateTime(pack->_startTime);
        const auto end = InvariantDate::ParseDateTime(pack->_endTime);
        // The parsed dates are dereferenced below, so an unreadable one must end the test here.
        ASSERT_TRUE(start) << pack->_startTime;
        ASSERT_TRUE(end) << pack->_endTime;
        // Strictly earlier: a pack that ends the moment it starts fails.
        EXPECT_LT(*start, *end);
    }
    // One single pack must be in its time range and hold all four kinds at once; four packs with
    // one kind each wouldn't do.
    const auto inRange = std::ranges::find_if(ShippedItemPacks().RewardedPacks, [](const PackContainerPtr& pack) {
        return pack->IsTimeInRange() && !pack->Items.empty() && !pack->Presets.empty() && !pack->Backgrounds.empty() &&
               !pack->Locations.empty();
    });
    EXPECT_NE(inRange, ShippedItemPacks().RewardedPacks.end());
    // A pack that has run out, and still lists items, must be there as well.
    EXPECT_TRUE(std::ranges::any_of(ShippedItemPacks().RewardedPacks, [](const PackContainerPtr& pack) {
        return pack->EndTime < PackContainer::NowDateTime() && !pack->Items.empty();
    }));
    EXPECT_THAT(ShippedItemPacks().RewardedPacks, Contains(ShippedItemPacks().SpecialOfferPack))
        << "the offer is a pack that the rewarded manager reads, and so has its dates";
    EXPECT_TRUE(ShippedItemPacks().SpecialOfferPack->IsTimeInRange());

    const auto& offered = ShippedItemPacks().OneTimeOfferPacks.at(0)->Items;
    // Guards the access by index that follows.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->ObjectData->Id, UnlockObjectParamsData::OnboardingOfferId);
    EXPECT_EQ(offered[0]->ObjectData->ObjectType, ObjectType::Weapon);
}

TEST_F(ItemPacksTest, WhatANewPlayerIsLedThroughStaysOpen) {
    const std::set<std::string> locked = LockedIds();
    const std::shared_ptr<LocationData> start = LocationLibrary()->DefaultStartLocation();
    EXPECT_THAT(locked, Not(Contains(start->LocationId)));
    EXPECT_THAT(locked, Not(Contains(start->LocationBackgroundData->ID)));
    // What the tour drags out, equips and ties, and what the first levels of both kinds of scenario place and show.
    for (const char* id : {"human_ragdoll", "pistol", "crate", "cow", "chicken", "saucer", "finish_line", "target",
                           "meadow", "coast", "winter", "city"}) {
        EXPECT_THAT(locked, Not(Contains(id)));
    }

    auto& locks = Scenes::Persistent().Services().Resolve<ObjectLockService>();
    EXPECT_TRUE(locks.IsItemUnlocked(*start));
    // Filled in by the call below. It starts as None, so the expected lock can't be a leftover.
    ItemLockType lockType = ItemLockType::None;
    const auto& volcano = *ShippedItemPacks().RewardedPacks.front();
    EXPECT_FALSE(locks.IsItemUnlocked(*volcano.Items.front()->ObjectData, lockType));
    EXPECT_EQ(lockType, ItemLockType::RewardedVideoLock);
}

TEST_F(ItemPacksTest, NoLockedIdIsAPreferenceOfTheGame) {
    // A visit to a location gives the game occasion to store preferences, which are flushed before
    // the file is read.
    EnterLocation();
    LeaveLocation();
    Preferences::Flush();
    _player.Wait(1);
    std::ifstream file(_player.DataFolder() / Preferences::FileName);
    std::stringstream text;
    text << file.rdbuf();
    const std::set<std::string> locked = LockedIds();
    const Json stored = Json::Parse(text.str());
    // With an empty file the loop below would check nothing and pass, so a few entries are
    // demanded first.
    ASSERT_GT(stored.AsArray().size(), 3u);
    for (const Json& entry : stored.AsArray()) {
        EXPECT_THAT(locked, Not(Contains(entry.Find("key")->AsString())));
    }
}

}  // namespace
}  // namespace plonx
