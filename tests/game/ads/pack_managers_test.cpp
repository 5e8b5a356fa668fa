/*
 * Tests the managers that keep packs of locked items and the record of what has been opened. An
 * item is locked while a pack lists its id and the record does not; unlocking adds ids to the
 * record, raises an event with the objects and saves the record as JSON in the preferences. Adding
 * another manager over the same packs stands for a restart, since it reads the stored record
 * again. Pack dates decide which pack is active, not whether an item is locked, and the last tests
 * cover old or damaged records and the date format.
 */
#include <gmock/gmock.h>

#include "ads_test_packs.h"
#include "engine/storage/preferences.h"

namespace plonx {
namespace {

using namespace testing_packs;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<ObjectData>>& objects) {
    std::vector<std::string> ids;
    for (const auto& object : objects) {
        ids.push_back(object->Id);
    }
    return ids;
}

class PackManagerTest : public testing::Test {
protected:
    Runtime run;
    std::shared_ptr<ObjectData> saw = Object("saw"), drill = Object("drill"), rope = Object("rope");
};

TEST_F(PackManagerTest, ListedItemsOfAllKindsAreLockedUntilOpenedAndTheRecordOutlastsTheManager) {
    const auto pack = PackOf{
        .Objects = {saw, drill},
        .Presets = {Preset("Fort")},
        .Backgrounds = {Background("dunes")},
        .Locations = {Location(
            "moon")}}.Make();
    auto& manager = AddManager<RewardedVideoLockedObjectsPackManager>({pack});
    for (const char* id : {"saw", "drill", "Fort", "dunes", "moon"}) {
        EXPECT_FALSE(manager.IsItemUnlocked(id)) << id;
    }
    // No pack lists rope, and an item without a pack counts as open.
    EXPECT_TRUE(manager.IsItemUnlocked("rope"));

    std::vector<std::string> raised;
    manager.OnObjectsUnlocked.Subscribe(RunOwner(), [&](const auto& objects) { raised = IdsOf(objects); });
    manager.UnlockFullPack(*pack);
    // The event lists the pack's objects only, though the preset, background and location open
    // with them.
    EXPECT_THAT(raised, ElementsAre("saw", "drill"));
    for (const char* id : {"saw", "drill", "Fort", "dunes", "moon"}) {
        EXPECT_TRUE(manager.IsItemUnlocked(id)) << id;
    }
    // The saved order is backgrounds, objects, presets, locations, not the order of the fields in
    // the pack. Changing the order in which kinds are opened changes this text.
    EXPECT_EQ(Preferences::GetString("SavedPackData"),
              R"({"$id":"1","OpenedIds":["dunes","saw","drill","Fort","moon"]})");

    auto& again = AddManager<RewardedVideoLockedObjectsPackManager>({pack});
    EXPECT_TRUE(again.IsItemUnlocked("moon"));
    EXPECT_THAT(again.SavableData().OpenedIds, ElementsAre("dunes", "saw", "drill", "Fort", "moon"));
}

TEST_F(PackManagerTest, UnlockObjectPackListsOnlyWhatWasStillLockedOnceInOrderAndAlwaysRaisesAndSaves) {
    auto& manager = AddManager<OneTimeOfferLockedObjectsPackManager>({PackOf{.Objects = {saw, drill}}.Make()});
    std::vector<std::vector<std::string>> raised;
    manager.OnObjectsUnlocked.Subscribe(RunOwner(), [&](const auto& objects) { raised.push_back(IdsOf(objects)); });

    // rope is in no pack, so it was never locked and is left out of the result, and the second
    // drill is dropped as a repeat. The result is drill, saw in the order of the call, while the
    // record below also keeps rope.
    EXPECT_THAT(IdsOf(manager.UnlockObjectPack(std::vector{rope, drill, saw, drill})), ElementsAre("drill", "saw"));
    // With the stored text deleted, the next call has to write the whole record again although it
    // opens nothing new. It raises its event too, with an empty list.
    Preferences::DeleteKey("SavedOneTimeOfferPackData");
    EXPECT_THAT(IdsOf(manager.UnlockObjectPack(std::vector{saw})), IsEmpty());

    EXPECT_THAT(raised, ElementsAre(ElementsAre("drill", "saw"), IsEmpty()));
    EXPECT_EQ(Preferences::GetString("SavedOneTimeOfferPackData"), R"({"$id":"1","OpenedIds":["rope","drill","saw"]})");
}

TEST_F(PackManagerTest, EqualIdsOfDifferentKindsAreOneEntry) {
    auto& manager = AddManager<RewardedVideoLockedObjectsPackManager>(
        {PackOf{.Objects = {Object("castle")}, .Presets = {Preset("castle")}}.Make()});
    const std::string name = "castle";
    // The argument is a pointer and a count of one. Only the preset is opened, but the record
    // holds bare ids, so the object of the same name opens with it.
    manager.UnlockPresets({&name, 1});
    EXPECT_TRUE(manager.IsItemUnlocked("castle"));
}

TEST_F(PackManagerTest, AnActivePackIsTheFirstThatListsTheItemWhileNowIsInItsRange) {
    // One pack ends at the very second the other starts, and saw is in both, so the tests on
    // either side of noon show which edge belongs to which pack.
    const auto ended = PackOf{.Objects = {saw}, .End = "06/01/2026 12:00:00"}.Make();
    const auto later =
        PackOf{.Objects = {saw, drill}, .Start = "06/01/2026 12:00:00", .End = "06/04/2026 13:30:00"}.Make();
    auto& manager = AddManager<RewardedVideoLockedObjectsPackManager>({ended, later});

    SetLocalClock("06/01/2026 11:59:59");
    EXPECT_EQ(manager.GetActivePack(*saw), ended);
    EXPECT_EQ(manager.GetActivePack(*drill), nullptr);

    SetLocalClock("06/01/2026 12:00:00");
    // The search stops at the first pack that lists saw. That pack is over, so the answer is null,
    // even though the later pack lists saw and is in range.
    EXPECT_EQ(manager.GetActivePack(*saw), nullptr) << "the end is excluded, and the first pack keeps the id";
    EXPECT_EQ(manager.GetActivePack(*drill), later) << "the start is included";
    EXPECT_FALSE(manager.IsItemUnlocked("saw")) << "a pack out of its range still locks";
    EXPECT_EQ(manager.GetPresetActivePack("nothing"), nullptr);
    // From noon on the 1st to 13:30 on the 4th is 3 days, 1 hour and 30 minutes.
    EXPECT_EQ(later->ConvertToRemainingOfferTime(), "3d:1h:30m");
    SetLocalClock("06/03/2026 13:30:00");
    // Exactly one day is left, and it is still written in hours; the form with days is for longer
    // times.
    EXPECT_EQ(later->ConvertToRemainingOfferTime(), "24h:0m:0s");
}

TEST_F(PackManagerTest, LegacyFlagsOpenOnlyForAStoredOneAndOnlyForTheRewardedManager) {
    const auto pack = PackOf{
        .Objects = {saw, drill},
        .Presets = {Preset("Fort")},
        .Backgrounds = {Background("dunes")},
        .Locations = {Location(
            "moon")}}.Make();
    // Objects were stored under their bare id, the other kinds under a prefix. Only the value 1
    // means opened: drill holds 2 and must stay locked.
    Preferences::SetInt("saw", 1);
    Preferences::SetInt("drill", 2);
    Preferences::SetInt("preset_Fort", 1);
    Preferences::SetInt("parallax_dunes", 1);
    Preferences::SetInt("location_moon", 1);

    // Created while the flags are in place and nothing has been opened yet, so a locked saw shows
    // that this kind of manager ignores them.
    auto& offer = AddManager<OneTimeOfferLockedObjectsPackManager>({pack});
    EXPECT_FALSE(offer.IsItemUnlocked("saw"));

    auto& rewarded = AddManager<RewardedVideoLockedObjectsPackManager>({pack});
    for (const char* id : {"saw", "Fort", "dunes", "moon"}) {
        EXPECT_TRUE(rewarded.IsItemUnlocked(id)) << id;
    }
    EXPECT_FALSE(rewarded.IsItemUnlocked("drill"));

    // Without the record and with this mark set, a new manager must not take the old flags over
    // again.
    Preferences::DeleteKey("SavedPackData");
    Preferences::SetInt("AdsPacksLegacyLoaded", 1);
    EXPECT_FALSE(AddManager<RewardedVideoLockedObjectsPackManager>({pack}).IsItemUnlocked("saw"));
}

TEST_F(PackManagerTest, StoredRecordsOfOtherShapesReadAndADamagedOneOpensNothing) {
    const auto pack = PackOf{.Objects = {saw, drill}}.Make();
    // The member that is missing and the one that is unknown do no harm; OpenedIds is enough.
    Preferences::SetString("SavedPackData", R"({"OpenedIds":["saw"],"Extra":3})");
    EXPECT_TRUE(AddManager<RewardedVideoLockedObjectsPackManager>({pack}).IsItemUnlocked("saw"));

    // Capturing starts before the manager is created, so that a message logged while it reads its
    // record is caught.
    LogCapture log;
    Preferences::SetString("SavedPackData", R"({"OpenedIds":"saw"})");
    auto& damaged = AddManager<RewardedVideoLockedObjectsPackManager>({pack});
    EXPECT_FALSE(damaged.IsItemUnlocked("saw"));
    EXPECT_TRUE(log.Contains("SavedPackData"));
}

TEST(PackDates, ReadOnlyTheFixedFormOfRealDays) {
    const auto date = InvariantDate::ParseDateTime("02/29/2028 23:05:09");
    ASSERT_TRUE(date);
    EXPECT_EQ(InvariantDate::FormatDateTime(*date), "02/29/2028 23:05:09");
    EXPECT_EQ(InvariantDate::FormatDate(*date), "02/29/2028");
    EXPECT_TRUE(InvariantDate::ParseDate("12/31/2030"));
    // In turn: a leap day in a year without one, month 13, another layout, digits without padding,
    // hour 24, missing seconds, a trailing space, and no text.
    for (const char* text : {"02/29/2027 10:00:00", "13/01/2028 10:00:00", "2028-02-01T10:00:00", "1/2/2028 10:00:00",
                             "01/02/2028 24:00:00", "01/02/2028 10:00", "01/02/2028 10:00:00 ", ""}) {
        EXPECT_FALSE(InvariantDate::ParseDateTime(text)) << text;
    }

    LogCapture log;
    PackContainer pack;
    // Written with the day first, so 18 lands in the place of the month and the text does not
    // read.
    pack._endTime = "18/08/2030 07:22:16";
    pack.Initialize();
    EXPECT_EQ(pack.EndTime, DateTime()) << "a date that does not read leaves the pack out of its range";
    EXPECT_FALSE(pack.IsTimeInRange());
    EXPECT_TRUE(log.Contains("18/08/2030"));
}

}  // namespace
}  // namespace plonx
