/*
 * Checks the stock of consumable objects: how it starts, refills with time and is stored, and how
 * availability and the list views read it. Tests describe the library through Entry, then make a
 * manager over it; the stock lives in the preferences, so a second manager in the same test
 * continues from the first. Most tests move the wall clock by hand and call RestorationPass
 * themselves instead of running frames.
 */
#include <gmock/gmock.h>

#include "ads_test_packs.h"
#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "game/ads/availability/object_availability_service.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/objects/catalogue/object_data.h"
#include "support/player.h"

namespace plonx {
namespace {

using namespace testing_packs;

constexpr std::int64_t Second = DateTime::TicksPerSecond;

/// Daily rewards that lock the objects named.
class LockedDays final : public IDailyRewardService {
public:
    std::set<std::string, std::less<>> Locked;

    // Only this overload looks at the set. The others report everything as unlocked, so a test can
    // lock nothing but whole objects.
    bool IsItemUnlocked(const ObjectData& objectData) const override { return !Locked.contains(objectData.Id); }
    bool IsItemUnlocked(int) const override { return true; }
    bool IsItemUnlocked(std::string_view) const override { return true; }
    bool IsParallaxUnlocked(std::string_view) const override { return true; }
    int GetOpeningIndex(std::string_view) const override { return -1; }
    std::string TimeToNextReward(bool) const override { return "00:00:00"; }
    bool HaveUnlockingItem() const override { return false; }
};

class ConsumablesTest : public testing::Test {
protected:
    // The part owns the entry through a shared pointer, so the returned reference stays good when
    // more entries are added. Settings left alone keep the defaults that the tests count on: a
    // starting amount of 0, a limit of 3 and one unit every 300 seconds.
    ConsumableObjectLibraryData& Entry(const std::string& id) {
        auto entry = std::make_shared<ConsumableObjectLibraryData>();
        entry->ObjectDataContainer = std::make_shared<ObjectDataContainer>(Object(id));
        part->ConsumableObjectDataList.push_back(entry);
        return *entry;
    }

    /// A new manager, as a new location makes one: it reads the stored stock again.
    ConsumableObjectsManager& Manager() {
        // The library is new but the part is shared, so a manager made later also knows the
        // entries added since the last one.
        auto library = std::make_shared<ConsumableObjectsLibrary>();
        library->consumableObjectsLibraries.push_back(part);
        // Each call adds another node, and nothing here removes the managers made before it.
        Node& node = Scenes::Persistent().AddRoot("Consumables");
        auto& manager = node.AddComponent<ConsumableObjectsManager>();
        manager.consumableObjectsLibrary = library;
        Scenes::Persistent().Services().Inject(manager);
        return manager;
    }

    static void MoveClock(std::int64_t seconds) { Time::SetUtcTicks(Time::UtcTicks() + seconds * Second); }
    static std::int64_t Now() { return DateTime::UtcNow().Ticks(); }
    static int Amount(const ConsumableObjectsManager& manager, std::string_view id) {
        return manager.GetConsumableObjectData(id)->CurrentAmount;
    }

    Player player{{.Start = [this] { Scenes::Persistent().Services().BindInstance<IDailyRewardService>(days); }}};
    LockedDays days;
    std::shared_ptr<ConsumableObjectsLibraryPart> part = std::make_shared<ConsumableObjectsLibraryPart>();
};

TEST_F(ConsumablesTest, AFirstMeetingGivesTheDefaultAndIsStoredWithReferenceIds) {
    Entry("bomb").DefaultAmount = 3;
    Entry("hat");
    Time::SetUtcTicks(DateTime({2031, 5, 4, 10, 0, 0}, DateTimeKind::Utc).Ticks());
    const ConsumableObjectsManager& manager = Manager();
    EXPECT_EQ(Amount(manager, "bomb"), 3);
    EXPECT_EQ(Amount(manager, "hat"), 0);
    // An id without an entry is answered rather than refused: it is not consumable and has no time
    // left to wait.
    EXPECT_FALSE(manager.IsObjectConsumable("crate"));
    EXPECT_EQ(manager.GetConsumableObjectRestoreTimeSecs("crate"), 0);
    // The exact comparison of stamps holds only while the clock stands still between making the
    // manager and this reading.
    const std::int64_t now = Now();
    // The doubled braces are literal ones for fmt, and {0} puts the same stamp into both records.
    // The "$id" numbers run from the root through the records in library order; reading does
    // without them, as the hand-written texts in later tests show.
    EXPECT_EQ(Preferences::GetString(ConsumableObjectsManager::SaveKey),
              fmt::format(R"({{"$id":"1","ConsumableObjectsDataSet":[)"
                          R"({{"$id":"2","ObjectId":"bomb","CurrentAmount":3,"LastUnlockTimeTicks":{0}}},)"
                          R"({{"$id":"3","ObjectId":"hat","CurrentAmount":0,"LastUnlockTimeTicks":{0}}}]}})",
                          now));
}

TEST_F(ConsumablesTest, TimeRefillsWholePeriodsUpToTheLimitAndDropsTheRest) {
    Entry("bomb");
    ConsumableObjectsManager& manager = Manager();
    MoveClock(250);
    // No frames run in this test, so the refill has to be asked for. After 250 of 300 seconds no
    // unit is due and 50 seconds remain.
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "bomb"), 0);
    EXPECT_NEAR(manager.GetConsumableObjectRestoreTimeSecs("bomb"), 50, 0.01);
    MoveClock(750);
    // Now 1000 seconds have passed: three whole periods make 900, which fills the stock to its
    // limit of 3, and 100 seconds are left over.
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "bomb"), 3);
    // A use restarts the clock, so the next unit comes a whole period after it.
    manager.ConsumeObject("bomb", 5, true, "Test");
    // Asking for five when three are there empties the stock and does not take it below zero.
    EXPECT_EQ(Amount(manager, "bomb"), 0);
    // One second short of a period. Had the 100 seconds left over been kept, 399 would have passed
    // here and a unit would already have come.
    MoveClock(299);
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "bomb"), 0);
    MoveClock(1);
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "bomb"), 1);
    // The stock survives into the next location.
    EXPECT_EQ(Amount(Manager(), "bomb"), 1);
}

TEST_F(ConsumablesTest, GrantsGoBeyondTheLimitAndLockedObjectsWaitWithTheirClock) {
    Entry("bomb").DefaultAmount = 3;
    Entry("hat");
    days.Locked = {"hat"};
    ConsumableObjectsManager& manager = Manager();
    // With the third argument false the grant ignores the limit: 3 and 1 make 4.
    manager.AddObjectAmount("bomb", 1, false, true, "Test");
    EXPECT_EQ(Amount(manager, "bomb"), 4);
    // With the third argument true the result is held to the limit, so adding nothing to 4 brings
    // it down to 3.
    manager.AddObjectAmount("bomb", 0, true, true, "Test");
    EXPECT_EQ(Amount(manager, "bomb"), 3);
    MoveClock(1000);
    // The 1000 seconds are enough for three units, but a locked object gets none.
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "hat"), 0);
    days.Locked.clear();
    // The clock has not moved since the pass before. The hat fills at once because its stamp
    // stayed where it was while it was locked, so the time spent locked counts after unlocking.
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "hat"), 3);
}

TEST_F(ConsumablesTest, AClockFarAheadOrAHugeRefillFillsTheStockInsteadOfWrappingIt) {
    // Neither entry sets a limit, so both must stop at the default of 3.
    Entry("bomb").AutoRestoreTimeInSecs = 0.001f;
    ConsumableObjectLibraryData& hat = Entry("hat");
    // At a million units a second a single hour gives 3.6 billion, already more than a 32-bit
    // amount can hold, so the product has to be limited before it is narrowed.
    hat.AutoRestorationAmount = 1'000'000;
    hat.AutoRestoreTimeInSecs = 1;
    ConsumableObjectsManager& manager = Manager();
    // Thousands of years ahead: billions of periods of the bomb, and more units of the hat than 32 bits hold.
    Time::SetUtcTicks(DateTime({9000, 1, 1}, DateTimeKind::Utc).Ticks());
    manager.RestorationPass();
    EXPECT_EQ(Amount(manager, "bomb"), 3);
    EXPECT_EQ(Amount(manager, "hat"), 3);
}

TEST_F(ConsumablesTest, AStoredStampOutsideTheCalendarReadsAsNow) {
    Entry("bomb");
    // The stamps lie below zero or beyond the end of the calendar, including both ends of the
    // 64-bit range, where plain arithmetic on them could overflow.
    for (const std::int64_t stamp : {std::int64_t{-1}, INT64_MIN, INT64_MAX, std::int64_t{3'155'378'976'000'000'000}}) {
        Preferences::SetString(
            ConsumableObjectsManager::SaveKey,
            fmt::format(
                R"({{"ConsumableObjectsDataSet":[{{"ObjectId":"bomb","CurrentAmount":1,"LastUnlockTimeTicks":{}}}]}})",
                stamp));
        // The capture starts before the manager is made, because the complaint comes while the
        // stored text is read. A new one in each round keeps an earlier message from satisfying a
        // later check.
        const LogCapture log;
        ConsumableObjectsManager& manager = Manager();
        EXPECT_EQ(manager.GetConsumableObjectData("bomb")->LastUnlockTimeTicks, Now()) << stamp;
        EXPECT_TRUE(log.Contains("ConsumableObjectsData")) << stamp;
        manager.RestorationPass();
        // Only the stamp is replaced and the stored amount stays. With the stamp at now no period
        // has passed, so the pass adds nothing to the 1.
        EXPECT_EQ(Amount(manager, "bomb"), 1) << stamp;
    }
}

TEST_F(ConsumablesTest, ADamagedTextStartsFromTheDefaultsAndRecordsOfRemovedEntriesGo) {
    Entry("bomb").DefaultAmount = 2;
    // The three texts fail in different ways: one is cut off, one has a list where the object
    // should be, and one has a number for an id. Each gives the default of 2 and a message in the
    // log.
    for (const char* damaged : {"{", "[]", R"({"ConsumableObjectsDataSet":[{"ObjectId":5}]})"}) {
        Preferences::SetString(ConsumableObjectsManager::SaveKey, damaged);
        const LogCapture log;
        EXPECT_EQ(Amount(Manager(), "bomb"), 2) << damaged;
        EXPECT_TRUE(log.Contains("ConsumableObjectsData")) << damaged;
    }
    Preferences::SetString(
        ConsumableObjectsManager::SaveKey,
        R"({"ConsumableObjectsDataSet":[{"ObjectId":"bomb","CurrentAmount":7,"LastUnlockTimeTicks":1},)"
        R"({"ObjectId":"gone","CurrentAmount":1,"LastUnlockTimeTicks":1}]})");
    // The stored 7 is above both the default of 2 and the limit of 3, as it can be after grants,
    // and reading must not take the surplus away.
    EXPECT_EQ(Amount(Manager(), "bomb"), 7) << "a stored amount is not clamped";
    // Making the manager is enough to write the stock back, and a record whose id has no entry in
    // the library is left out of it.
    EXPECT_THAT(Preferences::GetString(ConsumableObjectsManager::SaveKey), testing::Not(testing::HasSubstr("gone")));
}

TEST_F(ConsumablesTest, TheManagerRefillsOnceASecondOfGameTime) {
    Entry("bomb").AutoRestoreTimeInSecs = 1;
    ConsumableObjectsManager& manager = Manager();
    int ticks = 0;
    // The subscription is tied to this object, so it has to live as long as the ticks are counted.
    const engine::Object listener;
    manager.OnTimerTick.Subscribe(listener, [&] { ++ticks; });
    // Half a second past the second tick and half a second before the third, so that uneven frames
    // cannot change the count.
    player.Wait(2.5f);
    EXPECT_EQ(ticks, 2);
    // Only a lower bound is checked: ticks follow game time and refills follow the wall clock, so
    // the two need not agree to the unit.
    EXPECT_GE(Amount(manager, "bomb"), 1);
}

TEST_F(ConsumablesTest, AvailabilityGathersTheAdLockTheDailyLockAndTheUses) {
    const std::shared_ptr<ObjectData> bomb = Object("bomb"), saw = Object("saw"), crate = Object("crate");
    // Built by hand rather than through Entry, which would make an ObjectData of its own. Here the
    // pack and the library refer to the same one.
    auto bombEntry = std::make_shared<ConsumableObjectLibraryData>();
    bombEntry->ObjectDataContainer = std::make_shared<ObjectDataContainer>(bomb);
    part->ConsumableObjectDataList.push_back(bombEntry);
    Container& services = Scenes::Persistent().Services();
    auto& rewarded = AddManager<RewardedVideoLockedObjectsPackManager>({PackOf{.Objects = {bomb}}.Make()});
    auto& offer = AddManager<OneTimeOfferLockedObjectsPackManager>({PackOf{.Objects = {saw}}.Make()});
    // Both managers are bound under their common base type before the lock service is injected, so
    // that it can find them there.
    services.BindInstance(rewarded).As<AbstractAdsLockedObjectsPackManager>();
    services.BindInstance(offer).As<AbstractAdsLockedObjectsPackManager>();
    Node& lockNode = Scenes::Persistent().AddRoot("Locks");
    // Inactive until it has been injected, so that the service does not wake without its
    // dependencies.
    lockNode.SetActive(false);
    auto& locks = lockNode.AddComponent<ObjectLockService>();
    services.Inject(locks);
    lockNode.SetActive(true);
    days.Locked = {"bomb"};
    const ObjectAvailabilityService availability(locks, Manager(), days);

    // 26 is 2 + 8 + 16, three flags at once: the lock of the rewarded video, the daily lock and
    // the mark of a consumable.
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(bomb.get()), static_cast<AvailabilityParams>(26));
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(saw.get()), AvailabilityParams::BlockedByOneTimeOffer);
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(crate.get()), AvailabilityParams::NoExtraParams);
    // A null object is allowed and has no flags.
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(nullptr), AvailabilityParams::NoExtraParams);
    // This lifts the locks of the packs alone: the bomb keeps its daily lock and stays consumable.
    // RestoreLock below brings the pack locks back.
    locks.UnlockAll();
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(bomb.get()),
              AvailabilityParams::BlockedByIsDailyReward | AvailabilityParams::IsConsumable);
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(saw.get()), AvailabilityParams::NoExtraParams);
    locks.RestoreLock();
    EXPECT_EQ(availability.GetObjectAvailabilityStatus(saw.get()), AvailabilityParams::BlockedByOneTimeOffer);
}

TEST_F(ConsumablesTest, AnItemOfSeveralObjectsCountsTheSetsThatItsScarcestPartAllows) {
    Entry("a").DefaultAmount = 5;
    Entry("b").DefaultAmount = 1;
    Entry("c").DefaultAmount = 4;
    ConsumableObjectsManager& manager = Manager();
    const auto a = Object("a"), b = Object("b"), c = Object("c"), crate = Object("crate");
    // A set takes two of a and one of b; the crate has no entry and does not limit it. Five of a
    // allow 5 / 2 = 2 sets and one of b allows 1, so b decides.
    const MultipleObjectsConsumableListViewStrategy suit({a, b, a, crate}, true, manager, nullptr, nullptr, "");
    EXPECT_EQ(suit.GetCurrentAmount(), 1);
    EXPECT_EQ(suit.GetTargetConsumableObjectData().ObjectData->ObjectId, "b");
    manager.AddObjectAmount("b", 2, false, false, "Test");
    // With three of b the limit moves to a: the lesser of 2 and 3 sets is 2, and the target
    // becomes a with two needed for each set.
    EXPECT_EQ(suit.GetCurrentAmount(), 2) << "five of a, two a set";
    EXPECT_EQ(suit.GetTargetConsumableObjectData().NeededAmount, 2);
    EXPECT_TRUE(suit.IsMaxAmount()) << "a is at its limit of three";
    // On a tie the earlier part counts.
    const MultipleObjectsConsumableListViewStrategy tie({c, a}, true, manager, nullptr, nullptr, "");
    EXPECT_EQ(tie.GetTargetConsumableObjectData().ObjectData->ObjectId, "c");
    // With no consumable part at all, the whole item is not consumable.
    EXPECT_FALSE(
        MultipleObjectsConsumableListViewStrategy({crate}, true, manager, nullptr, nullptr, "").IsConsumable());

    // One object is at its maximum where time stops refilling it, below the limit of grants.
    Entry("d").AutoRestoreMaxAmount = 2;
    // The entry for d was added after the first manager was made, so a new one is needed to take
    // it into the stock.
    ConsumableObjectsManager& again = Manager();
    again.AddObjectAmount("d", 2, false, false, "Test");
    const SingleObjectConsumableListViewStrategy single(Object("d"), true, again, nullptr);
    EXPECT_EQ(single.GetCurrentAmount(), 2);
    EXPECT_TRUE(single.IsMaxAmount());
}

}  // namespace
}  // namespace plonx
