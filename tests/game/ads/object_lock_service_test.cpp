/*
 * Checks the service that answers whether an item is locked, by which kind of lock and in which
 * pack. Each test calls Start, which builds two pack managers of one kind and one of another over
 * the fixture's packs and hands them to a new service in a fixed order. Questions go from the
 * service to those managers, and what a manager opens comes back through the service's own event.
 * The tests also cover the switch that opens everything for a time, and the delayed opening by
 * ticket.
 */
#include <gmock/gmock.h>

#include "ads_test_packs.h"
#include "engine/injection/container.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/service/ads_service.h"
#include "game/ads/tickets/skip_it_popup.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {
namespace {

using namespace testing_packs;

/// A location that comes with a scenario: a type of its own, which no strategy serves.
class ScenarioLocation final : public LocationData {};

class ObjectLockServiceTest : public testing::Test {
protected:
    /// A service of its own over the test's packs, beside the game's.
    ObjectLockService& Start() {
        // The game's start has to settle before its services are resolved below.
        GameShortcuts(player).SettleStart();
        Container& services = Scenes::Persistent().Services();
        rewarded = &AddManager<RewardedVideoLockedObjectsPackManager>({inRange, ended});
        offer =
            &AddManager<OneTimeOfferLockedObjectsPackManager>({PackOf{.Objects = {gift, Object("offered")}}.Make()});
        auto& secondOffer =
            AddManager<OneTimeOfferLockedObjectsPackManager>({PackOf{.Objects = {Object("rope")}}.Make()});
        auto& locks = Scenes::Persistent().AddRoot("Locks").AddComponent<ObjectLockService>();
        // The order of this list decides the answers: gift is in a pack of both rewarded and
        // offer, and the earlier manager wins.
        locks.Construct(services.Resolve<AdsService>(), services.Resolve<SkipItProvider>(),
                        services.Resolve<SkipItPopupFactory>(), {rewarded, offer, &secondOffer});
        return locks;
    }

    Player player;
    std::shared_ptr<ObjectData> saw = Object("saw"), drill = Object("drill"), gift = Object("gift");
    std::shared_ptr<LocationData> moon = Location("moon");
    std::shared_ptr<ParallaxData> dunes = Background("dunes");
    std::shared_ptr<PresetData> fort = Preset("Fort");
    // Built from the items declared above, so those members must stay ahead of the packs; members
    // are initialised in the order of declaration.
    PackContainerPtr inRange =
        PackOf{.Objects = {saw, drill}, .Presets = {fort}, .Backgrounds = {dunes}, .Locations = {moon}}.Make();
    PackContainerPtr ended = PackOf{.Objects = {gift}, .End = "01/01/2021 00:00:00"}.Make();
    // Both stay null until Start has run, so a test must call it before using them.
    RewardedVideoLockedObjectsPackManager* rewarded = nullptr;
    OneTimeOfferLockedObjectsPackManager* offer = nullptr;
};

TEST_F(ObjectLockServiceTest, AnswersByTheItemsExactTypeAndTheFirstManagerThatLocksIt) {
    ObjectLockService& locks = Start();
    const auto offered = Object("offered"), rope = Object("rope");
    // The gift row holds two rules at once. Its rewarded pack ended in 2021 yet still locks it,
    // and although the offer lists it as well, the rewarded lock is the one reported.
    const struct {
        const ILockableItemData& Item;
        bool Unlocked;
        ItemLockType LockType;
    } cases[] = {
        {*saw, false, ItemLockType::RewardedVideoLock},
        {*fort, false, ItemLockType::RewardedVideoLock},
        {*dunes, false, ItemLockType::RewardedVideoLock},
        {*moon, false, ItemLockType::RewardedVideoLock},
        {*gift, false, ItemLockType::RewardedVideoLock},
        {*offered, false, ItemLockType::OneTimeOfferLock},
        {*rope, true, ItemLockType::None},  // a second manager of one kind of lock is not asked
    };
    for (const auto& test : cases) {
        // Starts as a value that is wrong for most rows, so the service has to write the result,
        // including None for an unlocked item.
        ItemLockType lockType = ItemLockType::OneTimeOfferLock;
        EXPECT_EQ(locks.IsItemUnlocked(test.Item, lockType), test.Unlocked);
        EXPECT_EQ(lockType, test.LockType);
    }

    ScenarioLocation level;
    // The id is one that a pack really locks, so only the item's type can make the answer differ
    // from the one for moon.
    level.LocationId = "moon";
    EXPECT_TRUE(locks.IsItemUnlocked(level)) << "a type derived from a lockable one has no strategy";
    EXPECT_EQ(locks.GetItemPackContainer(level, ItemLockType::RewardedVideoLock), nullptr);
}

TEST_F(ObjectLockServiceTest, FindsTheInRangePackOfEveryKindUnderItsLockType) {
    ObjectLockService& locks = Start();
    for (const ILockableItemData* item :
         std::initializer_list<const ILockableItemData*>{saw.get(), fort.get(), dunes.get(), moon.get()}) {
        EXPECT_EQ(locks.GetItemPackContainer(*item, ItemLockType::RewardedVideoLock), inRange);
        // The pack is found only when asked for under the lock that holds the item; another lock
        // type, or None, gives null instead of the nearest match.
        EXPECT_EQ(locks.GetItemPackContainer(*item, ItemLockType::OneTimeOfferLock), nullptr);
        EXPECT_EQ(locks.GetItemPackContainer(*item, ItemLockType::None), nullptr);
    }
    // Being locked and having an active pack are separate questions: gift is still locked, but
    // there is no pack to show for it.
    EXPECT_EQ(locks.GetItemPackContainer(*gift, ItemLockType::RewardedVideoLock), nullptr) << "its pack has ended";
}

TEST_F(ObjectLockServiceTest, UnlockAllOpensEverythingUntilRestoreLockAsksTheManagersAgain) {
    ObjectLockService& locks = Start();
    locks.UnlockAll();
    for (const ILockableItemData* item :
         std::initializer_list<const ILockableItemData*>{saw.get(), fort.get(), dunes.get(), moon.get(), gift.get()}) {
        ItemLockType lockType = ItemLockType::RewardedVideoLock;
        EXPECT_TRUE(locks.IsItemUnlocked(*item, lockType));
        EXPECT_EQ(lockType, ItemLockType::None);
    }
    // Opening everything is a switch on the service and leaves no trace in the manager's record,
    // which is why RestoreLock can bring the locks back.
    EXPECT_TRUE(rewarded->SavableData().OpenedIds.empty());

    locks.RestoreLock();
    EXPECT_FALSE(locks.IsItemUnlocked(*saw));
    // With the switch off again, the manager's own record counts: opening saw affects saw alone
    // and gift stays locked.
    rewarded->UnlockItem("saw");
    EXPECT_TRUE(locks.IsItemUnlocked(*saw));
    EXPECT_FALSE(locks.IsItemUnlocked(*gift));
}

TEST_F(ObjectLockServiceTest, ReraisesWhatEachManagerOpens) {
    ObjectLockService& locks = Start();
    std::vector<std::string> opened;
    locks.OnObjectsUnlocked.Subscribe(RunOwner(), [&](const auto& objects) {
        for (const auto& object : objects) {
            opened.push_back(object->Id);
        }
    });
    rewarded->UnlockFullPack(*inRange);
    offer->UnlockObjectPack(std::vector{gift});
    // The pack also holds a preset, a background and a location, but the event carries objects
    // only. The two managers' events arrive in the order of the calls.
    EXPECT_THAT(opened, testing::ElementsAre("saw", "drill", "gift"));
}

TEST_F(ObjectLockServiceTest, ATicketIsSpentAtOnceAndTheItemOpensAfterAQuarterSecondOfGameTime) {
    ObjectLockService& locks = Start();
    auto& tickets = Scenes::Persistent().Services().Resolve<SkipItProvider>();
    tickets.AddSkipIt(2);
    int opened = 0;
    // Stopping game time separates the two steps: the ticket is taken during the call, from 2 to
    // 1, while the callback depends on time passing.
    Time::SetScale(0);
    locks.UseSkipItAsync([&] { ++opened; });
    EXPECT_EQ(tickets.SkipCount(), 1);
    player.Wait(1);
    EXPECT_EQ(opened, 0) << "paused, the wait does not run";

    Time::SetScale(1);
    // 0.2 seconds is short of the quarter second and the next 0.1 takes it to 0.3. The second
    // spent paused counts for nothing.
    player.Wait(0.2f);
    EXPECT_EQ(opened, 0);
    player.Wait(0.1f);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace plonx
