/*
 * Records, blends and plays back real scenes to check the history that the rewind service keeps.
 * The helpers read and clear the service's own list of entries, so a test sees each tick as it is
 * added. Tests about records set the time scale to 0, which holds the scene still while entries go
 * on being taken; tests about playback let time run or carry a frozen crate whose x tells the
 * time. Starting a rewind sets the time scale to 0 and its end sets it to 1, so a test that needs
 * a still scene afterwards has to freeze it again.
 */
#include <gmock/gmock.h>

#include "authored/locations/packaged_presets.h"
#include "engine/storage/record_json.h"
#include "game/functions_tools/activation/activation_button.h"
#include "game/objects/health/damagable.h"
#include "game/objects/health/health_model.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/save_bench.h"

namespace plonx {
namespace {

using testing::ElementsAre;

class RewindServiceTest : public SaveBench {
protected:
    static RewindService& Rewind() { return Service<RewindService>(); }
    static std::deque<RewindData>& History() { return Rewind().TrackedDataList; }

    // Tracking is stopped around the clearing so that the count of ticks starts again together
    // with the list. That is what lets a test expect full entries at exactly 4, 8 and 12.
    static void ForgetHistory() {
        Rewind().StopTrackingData();
        History().clear();
        Rewind().StartTrackingData();
    }

    /// The records of the next snapshot that is full, or that is not.
    std::vector<ObjectModelPtr> NextSnapshot(bool full = true) {
        // The size is read before waiting, so an entry that is already there doesn't count even if
        // it is of the wanted kind. Waiting for a full one may pass over several others. The list
        // of record pointers is returned by value and keeps its records alive when the history
        // drops the entry.
        const std::size_t size = History().size();
        Game.WaitUntil([size, full] { return History().size() > size && History().back().IsFullData == full; });
        return History().back().SaveData->ObjectModels;
    }

    void RewindFor(float seconds) {
        Rewind().StartRewindingData();
        Game.Wait(seconds);
        Rewind().StopRewindingData();
    }

    /// Carries a frozen object to the right at one unit a second, so that its place tells the time.
    void Carry(const Placed& object, float seconds) {
        // At 120 frames a second each step is 1/120 of a unit, so carrying for 2 seconds takes 240
        // frames and moves the object 2 units.
        for (int frame = 0; frame < RoundToInt(seconds * 120); ++frame) {
            object->GetNode().SetPosition(At(object) + Vec2(1 / 120.0f, 0));
            Game.RunFrames(1);
        }
    }

    // Gives the places of the entries whose flag is set, counted from one: flags at indices 3, 7
    // and 11 give 4, 8 and 12. A place equals the tick number only while nothing has been dropped
    // from the front.
    static std::vector<int> TicksWith(bool RewindData::* flag) {
        std::vector<int> ticks;
        for (std::size_t i = 0; i < History().size(); ++i) {
            if (History()[i].*flag) {
                ticks.push_back(static_cast<int>(i) + 1);
            }
        }
        return ticks;
    }

    // Adds up the hit points of all damagable parts below the node, so a wound shows whichever
    // part of a ragdoll took it.
    static float HitPointsOf(const Placed& object) {
        float total = 0;
        for (const IDamagable* part : object->GetNode().GetComponentsInChildren<IDamagable>()) {
            total += part->RuntimeModel()->CurrentHp;
        }
        return total;
    }

    static void Hurt(const Placed& object) {
        // Only the first damagable part found is hit, at its own position. The interface gives no
        // node, so the cast goes across to the component that implements it.
        auto* part = object->GetNode().GetComponentInChildren<IDamagable>();
        part->Damage(dynamic_cast<Component*>(part)->GetNode().Position(), 15, DamageType::Shoot, false, {});
    }
};

TEST_F(RewindServiceTest, TakesAFullSnapshotEveryFourthTickAndALongTermOneEvery101st) {
    SpawnFrozen("crate", {0, 1});
    SetTimeScale(0);
    ForgetHistory();
    Game.WaitUntil([] { return History().size() == 13; });
    EXPECT_THAT(TicksWith(&RewindData::IsFullData), ElementsAre(4, 8, 12));
    // Index 2 is tick 3, which holds transforms only, and index 3 is tick 4, which also holds the
    // state of the parts.
    EXPECT_TRUE(History()[2].SaveData->ObjectModels.at(0)->staticMappedSavableDataList.empty());
    EXPECT_FALSE(History()[3].SaveData->ObjectModels.at(0)->staticMappedSavableDataList.empty());
    EXPECT_EQ(History()[3].NextElementDateTime, History()[4].DateTime);

    Game.WaitUntil([] { return History().size() == 103; });
    EXPECT_THAT(TicksWith(&RewindData::IsLongTermData), ElementsAre(101));
    // Tick 101 is not a multiple of four, as 25 * 4 + 1 = 101, so it is full because it is long
    // term and not by the usual count.
    EXPECT_TRUE(History()[100].IsFullData);

    // With the lifetime cut to 1.9 seconds, a wait of 2 seconds outlasts all the short-term
    // entries made before. The long-term one stays and moves from place 101 to place 1.
    Rewind().shortTermDataMaxLifetimeSecs = 1.9f;
    Game.Wait(2);
    EXPECT_THAT(TicksWith(&RewindData::IsLongTermData), ElementsAre(1));
    // Index 1 is the oldest short-term entry left. From there to the newest it is about 0.95
    // seconds, half of the lifetime set above.
    EXPECT_NEAR(History().back().DateTime.SecondsSince(History()[1].DateTime), 0.95, 0.06);
}

TEST_F(RewindServiceTest, SnapshotsShareWhatHasNotChangedAndNeverWithTheParts) {
    const Placed crate = SpawnFrozen("crate", {0, 1});
    SetTimeScale(0);
    ForgetHistory();
    const auto nextFullRecord = [this] { return NextSnapshot().at(0); };
    // Counts the parts whose runtime model is another object in the later record. Parts are paired
    // by id and not by place, and models are compared by address, since equal contents alone would
    // not prove sharing. Each part of the later record must also be in the earlier one, because
    // the result of the search is dereferenced at once.
    const auto countUnshared = [](const ObjectModel& earlier, const ObjectModel& later) {
        return std::ranges::count_if(later.staticMappedSavableDataList, [&](const auto& entry) {
            return entry.RuntimeModel !=
                   FindSavableData(earlier.staticMappedSavableDataList, entry.uniqueId)->RuntimeModel;
        });
    };
    const ObjectModelPtr first = nextFullRecord();
    EXPECT_EQ(countUnshared(*first, *nextFullRecord()), 0);

    // The rewind's first picture is that shared record, and the wound must not reach it.
    const float whole = HitPointsOf(crate);
    Rewind().StartRewindingData();
    Rewind().StopRewindingData();
    // The rewind just ended has let time run again, so the scene is frozen once more before the
    // next records are compared.
    SetTimeScale(0);
    Hurt(crate);
    // The one unshared model is that of the wounded part; all others must still be the objects
    // that the first record holds.
    EXPECT_EQ(countUnshared(*first, *nextFullRecord()), 1);

    Rewind().StartRewindingData();
    // The rewind runs until the history is used up and so ends at an entry from before the wound.
    // The full hit points there show that the wound did not reach the shared record.
    Game.WaitUntil([] { return !Rewind().IsRewindingData(); });
    EXPECT_EQ(HitPointsOf(crate), whole);
}

TEST_F(RewindServiceTest, SnapshotsShareTheRecordOfEachNodeThatHasNotChanged) {
    const Placed ragdoll = Spawn("human_ragdoll", {0, 0.5f});
    const Placed crate = SpawnFrozen("crate", {-2, 1});
    SpawnFrozen("crate", {2, 1});
    // The ragdoll gets a second to come to rest before time is stopped, so that the comparisons
    // start from a settled pose.
    Game.Wait(1);
    SetTimeScale(0);
    ForgetHistory();
    const auto childOf = [](const ObjectModelPtr& record, std::size_t index) {
        return record->childObjectModelsList.at(index).objectModel;
    };
    // The path is root, child 0 (the hip), then child 1 of the hip (the limb). The records list
    // their children in the same order, so the same indices lead to the matching records below.
    const ModelProvider& hip =
        *ragdoll->GetNode().GetComponent<ModelProvider>()->MappedChildProviders.at(0).childProvider;
    ASSERT_GE(hip.MappedChildProviders.size(), 2U);
    Node& limb = hip.MappedChildProviders.at(1).childProvider->GetNode();

    // Both kinds of snapshot are tried, since the sharing must hold with the parts' state and
    // without it.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        const std::vector<ObjectModelPtr> still = NextSnapshot(full);
        ASSERT_EQ(still.size(), 3U);
        // The ragdoll's own controllers keep no model that can tell a copy.
        const std::vector<ObjectModelPtr> again = NextSnapshot(full);
        EXPECT_EQ(childOf(again[0], 0), childOf(still[0], 0));
        // The places follow the order of spawning: ragdoll, left crate, right crate. The ragdoll's
        // own record is left open and its hip is compared instead.
        EXPECT_THAT(again, ElementsAre(testing::_, still[1], still[2]));

        // Only the turned limb and the nodes above it are copied.
        limb.SetLocalRotation(limb.LocalRotation() + 10);
        const std::vector<ObjectModelPtr> turned = NextSnapshot(full);
        EXPECT_NE(turned[0], still[0]);
        EXPECT_EQ(turned[1], still[1]);
        const ObjectModelPtr hipThen = childOf(still[0], 0);
        const ObjectModelPtr hipNow = childOf(turned[0], 0);
        EXPECT_NE(hipNow, hipThen);
        // Child 0 of the hip was not turned, so its record stays the same object although the
        // record of its parent is new.
        EXPECT_EQ(childOf(hipNow, 0), childOf(hipThen, 0));
        EXPECT_NE(childOf(hipNow, 1), childOf(hipThen, 1));
        EXPECT_EQ(childOf(hipNow, 1)->transformModel.GetRotation(), TransformModel(limb).GetRotation());
        // The state of the parts is there only in a full snapshot, so the list is empty in the
        // first round and filled in the second.
        EXPECT_EQ(childOf(hipNow, 1)->staticMappedSavableDataList.empty(), !full);
        EXPECT_EQ(childOf(hipNow, 1)->staticMappedSavableDataList, childOf(hipThen, 1)->staticMappedSavableDataList);
        // Its parts have kept their models, so the moved record keeps the list itself.
        EXPECT_TRUE(childOf(hipNow, 1)->staticMappedSavableDataList.IsSameList(
            childOf(hipThen, 1)->staticMappedSavableDataList));
    }

    // The last crate's record now has another place in the list, and is still shared.
    const std::vector<ObjectModelPtr> before = NextSnapshot(false);
    Destroy(crate);
    // With the left crate gone, the right one moves from place 2 to place 1, so sharing can't
    // depend on the place in the list.
    EXPECT_THAT(NextSnapshot(false), ElementsAre(before[0], before[2]));
}

TEST_F(RewindServiceTest, TheSameNodeOfTwoObjectsSharesEachModelThatIsEqualAndNoOther) {
    const Placed left = SpawnFrozen("crate", {-2, 1});
    const Placed right = SpawnFrozen("crate", {2, 1});
    SetTimeScale(0);
    ForgetHistory();
    // Returns a reference into the record, since the checks compare addresses as well as values.
    // It is valid as long as something holds the model, which the lists of records in this test
    // do.
    const auto healthOf = [](const ObjectModel& record) -> const HealthModel& {
        for (const MappedComponentSavableData& entry : record.staticMappedSavableDataList) {
            if (const auto* health = dynamic_cast<const HealthModel*>(entry.RuntimeModel.get())) {
                return *health;
            }
        }
        throw std::logic_error("The crate has no health");
    };
    // Each pair of models is one model exactly when the two are equal.
    const auto expectSharedWhereEqual = [](const ObjectModel& one, const ObjectModel& other) {
        ASSERT_EQ(one.staticMappedSavableDataList.size(), other.staticMappedSavableDataList.size());
        int shared = 0;
        for (std::size_t i = 0; i < one.staticMappedSavableDataList.size(); ++i) {
            const MappedComponentSavableData& mine = one.staticMappedSavableDataList[i];
            const MappedComponentSavableData& theirs = other.staticMappedSavableDataList[i];
            for (const auto& [model, twin] : {std::pair<const IModel*, const IModel*>(mine.InitializationModel.get(),
                                                                                      theirs.InitializationModel.get()),
                                              {mine.RuntimeModel.get(), theirs.RuntimeModel.get()}}) {
                if (model && twin) {
                    EXPECT_EQ(model == twin, model->IsCopiedBy(*twin)) << typeid(*model).name();
                    shared += model == twin ? 1 : 0;
                }
            }
        }
        EXPECT_GT(shared, 0);
    };

    // The first full records copy what the later ones take from the objects themselves.
    const std::vector<ObjectModelPtr> first = NextSnapshot();
    ASSERT_EQ(first.size(), 2U);
    expectSharedWhereEqual(*first[0], *first[1]);
    const std::vector<ObjectModelPtr> whole = NextSnapshot();
    expectSharedWhereEqual(*whole[0], *whole[1]);
    EXPECT_EQ(&healthOf(*whole[0]), &healthOf(*whole[1]));

    // The wound reaches the right crate's record alone, and the left one's is kept as it was.
    const float unhurt = HitPointsOf(right);
    Hurt(right);
    const std::vector<ObjectModelPtr> hurt = NextSnapshot();
    EXPECT_EQ(hurt[0], whole[0]);
    EXPECT_NE(&healthOf(*hurt[1]), &healthOf(*hurt[0]));
    EXPECT_LT(healthOf(*hurt[1]).CurrentHp, healthOf(*hurt[0]).CurrentHp);
    // A total over all damagable parts is compared with one health model, so this relies on a
    // crate's total being that of its one health model.
    EXPECT_EQ(healthOf(*hurt[0]).CurrentHp, unhurt);
    expectSharedWhereEqual(*hurt[0], *hurt[1]);
    // Unequal to the left crate's, the wounded health of the moved crate is taken from its own earlier record.
    right->GetNode().SetPosition(At(right) + Vec2(0.5f, 0));
    const std::vector<ObjectModelPtr> moved = NextSnapshot();
    EXPECT_NE(moved[1], hurt[1]);
    // The move makes a new record for the crate, but its health is unchanged since the wound, so
    // the model must be the very one of the record before.
    EXPECT_EQ(&healthOf(*moved[1]), &healthOf(*hurt[1]));

    Rewind().StartRewindingData();
    // Playing back to the oldest entry gives both crates the health they had at first, although
    // their records share models.
    Game.WaitUntil([] { return !Rewind().IsRewindingData(); });
    EXPECT_EQ(HitPointsOf(left), unhurt);
    EXPECT_EQ(HitPointsOf(right), unhurt);
}

TEST_F(RewindServiceTest, EachSnapshotReadsAsACopyOfTheSceneMadeThenWould) {
    const Placed walker = Spawn("human_ragdoll", {0, 0.5f});
    const Placed other = Spawn("human_ragdoll", {1.5f, 0.5f});
    const Placed crate = Spawn("crate", {-1.5f, 0.5f});
    Game.Wait(1);
    SetTimeScale(0);
    ForgetHistory();
    // Node by node, since a copy's nodes share their object's identification and a snapshot's new ones need not.
    const auto textOf = [](const ObjectModel& record) {
        auto node = std::make_shared<ObjectModel>(record);
        node->childObjectModelsList.clear();
        SaveData data({node});
        return ToJson(data, JsonConstants::DefaultSettings);
    };
    // A named std::function is used because the comparison calls itself for each child, which a
    // plain lambda can't do by its own name.
    const std::function<void(const ObjectModel&, const ObjectModel&)> expectSame = [&](const ObjectModel& taken,
                                                                                       const ObjectModel& copy) {
        EXPECT_EQ(textOf(taken), textOf(copy));
        ASSERT_EQ(taken.childObjectModelsList.size(), copy.childObjectModelsList.size());
        for (std::size_t i = 0; i < taken.childObjectModelsList.size(); ++i) {
            expectSame(*taken.childObjectModelsList[i].objectModel, *copy.childObjectModelsList[i].objectModel);
        }
    };
    Node& limb = walker->GetNode().GetComponentsInChildren<ModelProvider>().at(3)->GetNode();
    const std::function<void()> changes[] = {
        [] {},
        [&] { limb.SetLocalRotation(limb.LocalRotation() + 10); },
        [&] {
            Hurt(other);
            crate->GetNode().SetPosition(At(crate) + Vec2(0.5f, 0));
        },
        [&] { walker->GetNode().SetPosition(At(walker) + Vec2(0, 0.2f)); },
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Every third round asks for a snapshot without the parts' state. With four changes in
        // turn over 12 rounds, each change is met twice in full and once without: the turned limb
        // comes in rounds 1, 5 and 9, and only 5 % 3 is 2.
        const bool full = round % 3 != 2;
        changes[round % std::size(changes)]();
        const std::vector<ObjectModelPtr> taken = NextSnapshot(full);
        ASSERT_EQ(taken.size(), 3U);
        for (const Placed& object : {walker, other, crate}) {
            const ObjectModelPtr live = object->GetNode().GetComponent<ModelProvider>()->GetObjectModel(false);
            // The record is looked up by tracked id, so the comparison doesn't depend on the order
            // of objects in the snapshot.
            const auto record = std::ranges::find_if(taken, [&live](const ObjectModelPtr& entry) {
                return entry->objectTrackedId == live->objectTrackedId;
            });
            ASSERT_NE(record, taken.end());
            // The copy has to match the kind of snapshot: Clone for a full one, SimpleClone for
            // one that holds transforms only.
            expectSame(**record, *(full ? live->Clone() : live->SimpleClone()));
        }
    }
}

TEST_F(RewindServiceTest, ABlendMovedByItsStepsIsAtEveryFractionTheBlendMadeAfresh) {
    Spawn("human_ragdoll", {0, 0.5f});
    Spawn("crate", {1.5f, 2});
    Game.Wait(0.5f);
    // Two entries in a row without the parts' state, which a full one is followed by.
    NextSnapshot(true);
    NextSnapshot(false);
    // One that the earlier entry lacks, which the blend leaves out.
    Spawn("crate", {-1.5f, 2});
    NextSnapshot(false);
    // Both references point into the history itself. No frame is run from here on, so no entry can
    // be added or dropped while they are in use.
    const RewindData& later = History().back();
    const RewindData& earlier = History()[History().size() - 2];
    ASSERT_FALSE(later.IsFullData || earlier.IsFullData);
    const auto textOf = [](const RewindData& data) { return ToJson(*data.SaveData, JsonConstants::DefaultSettings); };

    // The blend begins at 0.9, which is none of the fractions tried below, so even the first
    // update has to change it. The steps are worked out once and then serve all the fractions,
    // including both ends.
    RewindData moved = later.CreateIntermediate(earlier, 0.9f, false);
    const std::vector<IntermediateStep> steps = later.IntermediateSteps(moved, earlier);
    for (const float t : {0.0f, 0.35f, 0.5f, 1.0f}) {
        later.UpdateIntermediate(moved, steps, earlier, t);
        const RewindData fresh = later.CreateIntermediate(earlier, t, false);
        // The later entry has three objects, but the newest crate is not in the earlier one, so
        // the ragdoll and the first crate remain.
        EXPECT_EQ(moved.SaveData->ObjectModels.size(), 2U);
        EXPECT_EQ(textOf(moved), textOf(fresh)) << t;
        EXPECT_EQ(moved.DateTime, fresh.DateTime) << t;
    }
    // Without the parts' state, a blend that would carry it shows the same.
    EXPECT_EQ(later.CreateIntermediate(earlier, 0.35f, true).SaveData->ObjectModels.at(0)->transformModel,
              later.CreateIntermediate(earlier, 0.35f, false).SaveData->ObjectModels.at(0)->transformModel);
}

TEST_F(RewindServiceTest, PlaysBackInRealTimeAndEndsAtFullSpeedWhenTheHistoryIsUsedUp) {
    const Placed crate = SpawnFrozen("crate", {0, 1});
    ForgetHistory();
    Carry(crate, 2);
    // At half speed, playback bound to the game's time would go only half as far. It also shows
    // that the end sets full speed and does not bring back the 0.5 from before.
    SetTimeScale(0.5f);

    Rewind().StartRewindingData();
    EXPECT_EQ(Time::Scale(), 0);
    // A request to track must be refused during a rewind, or new entries would mix with those
    // being played back.
    Rewind().StartTrackingData();
    EXPECT_FALSE(Rewind().IsTrackingData());
    const float start = At(crate).x;
    for (int frame = 1; frame <= 60; ++frame) {
        Game.RunFrames(1);
        // The crate goes back 1/120 of a unit in each frame, so after frame 60 it is half a unit
        // left of where it began.
        ASSERT_NEAR(At(crate).x, start - (static_cast<float>(frame) / 120), 0.002f);
    }

    Game.WaitUntil([] { return !Rewind().IsRewindingData(); }, 1.6f);
    // The place is compared exactly, because the end applies the oldest entry itself, taken at x =
    // 0, and not a blend near it.
    EXPECT_EQ(At(crate).x, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Rewind().IsTrackingData());
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(RewindServiceTest, WithOneEntryItEndsInsideItsStartAndWithNoneItDoesNothing) {
    std::vector<bool> heard;
    Rewind().OnRewindingStatusUpdated.Subscribe(RunOwner(), [&heard](bool status) { heard.push_back(status); });
    ForgetHistory();
    Rewind().StartRewindingData();
    // Restarting the tracking has left a single entry, which gives nothing to play. The end is
    // announced before the start call returns, and no true is ever heard.
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_TRUE(!Rewind().IsRewindingData() && Rewind().IsTrackingData());
    EXPECT_EQ(Time::Scale(), 1);

    // With the list empty the call must be silent, so the count heard stays 1, and tracking goes
    // on and fills the list again.
    History().clear();
    Rewind().StartRewindingData();
    Game.Wait(0.3f);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(History().empty());
}

TEST_F(RewindServiceTest, ALaterRewindPassesOverWhatAnEarlierOneUndid) {
    // The short one stops before it has left the newest entry, which has no successor to measure from.
    for (const float undone : {1.0f, 0.05f}) {
        SCOPED_TRACE(undone);
        const Placed crate = SpawnFrozen("crate", {0, 1});
        ForgetHistory();
        Carry(crate, 3);
        RewindFor(undone);
        const float stoppedAt = At(crate).x;
        // The entry at which the rewind stopped now has a newer one behind it, recorded after the
        // stop. The broken link marks that what once followed was undone.
        EXPECT_TRUE(History().rbegin()[1].IsLinkBroken);
        Carry(crate, 0.5f);

        RewindFor(1.3f);
        // The first 0.5 of the 1.3 seconds undo the last carrying and the other 0.8 go on from
        // where the earlier rewind stopped. With one second undone the crate stops near 2, is
        // carried to 2.5 and ends near 1.2.
        EXPECT_NEAR(At(crate).x, stoppedAt - 0.8f, 0.25f);
        // The crate is removed so that the next round starts with its own crate alone.
        Destroy(crate);
    }
}

// The entry where a rewind stopped holds the whole scene of that moment, though it may be marked as holding
// transforms only; a later rewind that comes back to it gives the parts their state of then.
TEST_F(RewindServiceTest, ALaterRewindGivesThePartsTheirStateWhereAnEarlierOneStopped) {
    const Placed crate = SpawnFrozen("crate", {0, 1});
    const float unhurt = HitPointsOf(crate);
    ForgetHistory();
    Game.Wait(0.5f);
    NextSnapshot(false);
    RewindFor(0.02f);
    const auto broken = std::ranges::find(History(), true, &RewindData::IsLinkBroken);
    ASSERT_NE(broken, History().end());
    // The place is kept as an index, since an iterator into a deque is no longer valid once an
    // entry is added.
    const auto stopped = static_cast<std::size_t>(broken - History().begin());
    ASSERT_FALSE(History()[stopped].IsFullData);
    Hurt(crate);
    ASSERT_LT(HitPointsOf(crate), unhurt);
    // More than six further entries put the wound well after the entry where the first rewind
    // stopped.
    Game.WaitUntil([stopped] { return History().size() > stopped + 6; });

    Rewind().StartRewindingData();
    // The rewind uses up entries from the newest end, so a size of stopped + 1 means that the
    // marked entry is now the last one.
    Game.WaitUntil([stopped] { return History().size() == stopped + 1; });
    Rewind().StopRewindingData();
    EXPECT_EQ(HitPointsOf(crate), unhurt);
}

TEST_F(RewindServiceTest, UndoesWoundsAndASaveThenHoldsTheHealedState) {
    const Placed ragdoll = Spawn("human_ragdoll", {0, 0.5f});
    Game.Wait(1.2f);
    const float unhurt = HitPointsOf(ragdoll);
    Hurt(ragdoll);
    Game.Wait(0.5f);
    ASSERT_LT(HitPointsOf(ragdoll), unhurt);

    // The wound is about 0.5 seconds old, so 1.1 seconds lead to some 0.6 seconds before it,
    // within the 1.2 seconds recorded by then.
    RewindFor(1.1f);
    EXPECT_EQ(HitPointsOf(ragdoll), unhurt);
    Save("Healed");
    Load("Healed");
    EXPECT_EQ(HitPointsOf(Objects(ObjectType::Character).at(0)), unhurt);
}

TEST_F(RewindServiceTest, BringsBackADestroyedObjectWithItsRope) {
    SpawnFrozen("crate", {0, 2.5f});
    const Placed load = Spawn("crate", {0, 1.5f});
    const std::string id = load->TrackedObjectId();
    Join("Steel Rope", {0, 2.5f}, {0, 1.5f});
    Game.Wait(1.2f);
    Destroy(load);
    Game.Wait(0.5f);
    ASSERT_TRUE(Objects(ObjectType::Tool).empty());

    RewindFor(1.1f);
    Game.Wait(1);
    // The frozen crate comes first in the list and the returned one second. It must have its old
    // id, not merely be another crate at that place.
    const Placed returned = Objects(ObjectType::Environment).at(1);
    EXPECT_EQ(returned->TrackedObjectId(), id);
    EXPECT_EQ(Objects(ObjectType::Tool).size(), 1u);
    // Time has run for a second since the rewind, so the crate would have fallen from 1.5 if the
    // rope did not hold it.
    EXPECT_NEAR(At(returned).y, 1.5f, 0.1f);
}

TEST_F(RewindServiceTest, TheHistoryOfALoadedSceneBeginsAfterTheLoad) {
    Spawn("crate", {0, 0.2f});
    Save("Crate");
    Shortcuts.Load("Crate");
    Game.RunFrames(1);
    // An entry taken before the load was done would show another number of objects, such as none
    // from an emptied scene.
    EXPECT_EQ(History().at(0).SaveData->ObjectModels.size(), 1u);
}

TEST_F(RewindServiceTest, PutsABlownUpSceneTogetherAgain) {
    Shortcuts.Load(preset_names::DemolitionDay);
    Game.Wait(2);
    const std::vector<GameShortcuts::PlacedObject> whole = GameShortcuts::Objects();
    Find<ActivationButton>().ChangeActivatedState(true);
    // Until everything has landed, since a rewind leaves each body its speed.
    Game.Wait(5);
    ASSERT_GT(GameShortcuts::Objects().size(), whole.size());

    // The 5.8 seconds cover the 5 since the blast and reach 0.8 seconds further back, into the 2
    // seconds recorded before it.
    RewindFor(5.8f);
    Game.Wait(2);
    const std::vector<GameShortcuts::PlacedObject> restored = GameShortcuts::Objects();
    EXPECT_EQ(restored.size(), whole.size());
    for (const GameShortcuts::PlacedObject& before : whole) {
        // Objects are matched by tracked id, as those brought back may stand in another order.
        const auto after = std::ranges::find(restored, before.TrackedId, &GameShortcuts::PlacedObject::TrackedId);
        ASSERT_TRUE(after != restored.end() && !after->IsDead) << before.Name;
        EXPECT_LT(Distance(after->Position, before.Position), 0.2f) << before.Name;
    }
}

TEST_F(RewindServiceTest, ApplyingTheNewestEntryLeavesItAsItWas) {
    const Placed crate = SpawnFrozen("crate", {0, 1});
    const float unhurt = HitPointsOf(crate);
    Game.Wait(0.2f);
    // Only a full entry holds hit points, so the test waits until the newest one is full and then
    // stops tracking to keep it the newest.
    Game.WaitUntil([] { return History().back().IsFullData; });
    Rewind().StopTrackingData();
    // The second round would fail if applying the entry, or wounding the crate after it, had
    // changed the entry itself.
    for (int round = 0; round < 2; ++round) {
        Hurt(crate);
        ASSERT_LT(HitPointsOf(crate), unhurt);
        Rewind().RewindLastData();
        EXPECT_EQ(HitPointsOf(crate), unhurt);
    }
}

}  // namespace
}  // namespace plonx
