/*
 * Checks the conditions that decide a level, alone and under the service that turns them into a
 * victory or a defeat. Collections, deaths and passing time each move a tracked value towards a
 * target; the service wins when all win conditions are met and loses when a lose condition is.
 * Track joins the two by storing what the service reports in `outcomes`, which the tests then
 * compare. A condition has to be initialised and started before it counts anything.
 */
#include "game/objects/catalogue/object_data.h"
#include "game/objects/object_controller.h"
#include "game/scenarios/conditions/trackable_conditions.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using enum BonusCollectionType;

class ConditionsTest : public ObjectWorld {
protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        Define({.Id = "cow", .Build = [](ObjectBuilder& cow) {
                    cow.Sprite(Sprite::White());
                    cow.BoxBody(materials::Wood);
                }});
        Define({.Id = "pig", .Build = [](ObjectBuilder& pig) {
                    pig.Sprite(Sprite::White());
                    pig.BoxBody(materials::Wood);
                }});
    }

    // The entry is new data that shares just its id with the object defined in SetUp, so a
    // condition has to match objects by id.
    static std::shared_ptr<ObjectDataContainer> Entry(std::string id) {
        auto data = std::make_shared<ObjectData>();
        data->Id = std::move(id);
        return std::make_shared<ObjectDataContainer>(data);
    }

    BonusObjectCollectionService& Collection() const { return Service<BonusObjectCollectionService>(); }
    ConditionCreator Creator() const { return {Tracker(), Collection()}; }

    /// Each outcome as the service reports it: a coefficient, or -1 for a defeat.
    std::vector<float> Track(WinLoseConditionsTrackingService& service, std::vector<ConditionPtr> win,
                             std::vector<ConditionPtr> lose) {
        service.Init(std::move(win), std::move(lose));
        service.StartTracking();
        service.OnVictory.Subscribe(listener, [this](float coefficient) { outcomes.push_back(coefficient); });
        service.OnDefeat.Subscribe(listener, [this] { outcomes.push_back(-1); });
        return {};
    }

    const Object listener;
    std::vector<float> outcomes;
};

TEST_F(ConditionsTest, ACollectionCountsForItsEntryWhenAllItsFlagsAreAllowed) {
    const struct {
        BonusCollectionType Target;
        BonusCollectionType Reported;
        bool Counts;
    } cases[] = {
        {UfoMagneticRay, UfoMagneticRay, true}, {UfoMagneticRay | FinishLine, FinishLine, true},
        {UfoMagneticRay, FinishLine, false},    {UfoMagneticRay, UfoMagneticRay | FinishLine, false},
        {UfoMagneticRay, None, true},           {None, BasketballHoop, false},
    };
    // A report counts if it carries no flag outside the target. FinishLine fits a target of
    // UfoMagneticRay | FinishLine, but the two together do not fit UfoMagneticRay alone. None
    // carries no flag that could be refused, so it counts.
    for (const auto& [target, reported, counts] : cases) {
        const ConditionPtr goal = Creator().CreateCondition(CollectObjectTrackableConditionSetting{
            .TargetCollectedObjectsCount = 2, .DataContainer = Entry("cow"), .TargetCollectionType = target});
        goal->Init();
        goal->StartTracking();
        Collection().CollectObject(Spawn("cow"), reported, false);
        Collection().CollectObject(Spawn("pig"), reported, false);
        EXPECT_EQ(goal->CurrentTrackedValue(), counts ? 1 : 0)
            << static_cast<int>(target) << static_cast<int>(reported);
        // One cow of the two wanted gives 1 / 2 = 0.5. The pig is reported in the same way and
        // adds nothing.
        EXPECT_EQ(goal->Progress(), counts ? 0.5f : 0);
        goal->StopTracking();
    }
}

TEST_F(ConditionsTest, DeathsCountForTrackedObjectsByCauseIncludingThoseSpawnedLater) {
    ObjectController& early = Spawn("cow");
    const ConditionPtr goal =
        Creator().CreateCondition(DeathTrackableCoditionSetting{.DataContainer = Entry("cow"),
                                                                .TargetDeathDamageType = DeathData::EverythingReason,
                                                                .TargetDestroyedObjectsCount = 3});
    goal->Init();
    goal->StartTracking();
    int reports = 0;
    goal->OnProgressChanged.Subscribe(listener, [&] { ++reports; });
    ObjectController& late = Spawn("cow");
    ObjectController& pig = Spawn("pig");

    // Of these three reports one counts: EverythingReason does not take in Burned, and the pig is
    // another entry. The Cut and the Fall that follow bring the value to 3, the target, and the
    // two deaths after that change neither the value nor the number of reports.
    early.RegisterDeath({DamageType::Burned});
    pig.RegisterDeath({DamageType::Shoot});
    early.RegisterDeath({DamageType::Shoot});
    EXPECT_EQ(goal->CurrentTrackedValue(), 1);
    // A repeated report counts again; the target ends the tracking.
    early.RegisterDeath({DamageType::Cut});
    late.RegisterDeath({DamageType::Fall});
    EXPECT_TRUE(goal->IsFulfilled());
    late.RegisterDeath({DamageType::Fall});
    Spawn("cow").RegisterDeath({DamageType::Fall});
    EXPECT_EQ(goal->CurrentTrackedValue(), 3);
    EXPECT_EQ(reports, 3);
}

TEST_F(ConditionsTest, TheLevelIsWonOnceWhenEveryWinConditionIsMetWithTheLastLoseConditionsShare) {
    WinLoseConditionsTrackingService service;
    const auto setting = [](int target) {
        return CollectObjectTrackableConditionSetting{
            .TargetCollectedObjectsCount = target, .DataContainer = Entry("cow"), .TargetCollectionType = FinishLine};
    };
    const ConditionPtr deaths = Creator().CreateCondition(
        DeathTrackableCoditionSetting{.DataContainer = Entry("pig"), .TargetDestroyedObjectsCount = 4});
    const auto clock = std::make_shared<PassedTimeTrackableCondition>(1.0f, 60.0f);
    // The order of the lose conditions matters, since the last one sets the coefficient. One dead
    // pig out of four leaves 1 - 1 / 4 = 0.75.
    Track(service, {Creator().CreateCondition(setting(1)), Creator().CreateCondition(setting(2))}, {clock, deaths});
    Spawn("pig").RegisterDeath({DamageType::Shoot});
    RunFor(15);

    // The first cow meets the goal of one but leaves the goal of two at 1, so nothing is won yet.
    // The second meets both, and the third comes after the win and must not report it again.
    Collection().CollectObject(Spawn("cow"), FinishLine, true);
    EXPECT_TRUE(outcomes.empty());
    Collection().CollectObject(Spawn("cow"), FinishLine, true);
    Collection().CollectObject(Spawn("cow"), FinishLine, true);
    ASSERT_EQ(outcomes, std::vector<float>{0.75f});
    EXPECT_NEAR(clock->CurrentTrackedValue(), 15, 1.1);
    // The clock would now stand at about 75 seconds, past its limit of 60, but a level already won
    // cannot be lost.
    RunFor(60);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(ConditionsTest, AClockSetBackOrForwardGivesNoMoreThanEveryStarNorLessThanNone) {
    for (const double jump : {-40.0, 80.0}) {
        WinLoseConditionsTrackingService service;
        const ConditionPtr win = Creator().CreateCondition(CollectObjectTrackableConditionSetting{
            .DataContainer = Entry("cow"), .TargetCollectionType = UfoMagneticRay});
        const auto clock = std::make_shared<PassedTimeTrackableCondition>(1.0f, 60.0f);
        outcomes.clear();
        Track(service, {win}, {clock});
        RunFor(10.5f);
        // The condition reads the UTC clock, so moving that clock moves the passed time. Going
        // back 40 seconds after 10.5 gives about -29.5, which would leave a share of roughly 1.49
        // and is held to 1. Going forward 80 gives about 90.5, past the limit of 60.
        Time::SetUtcTicks(Time::UtcTicks() + static_cast<std::int64_t>(jump * Time::TicksPerSecond));
        if (jump > 0) {
            // Jumping past the limit loses at the next check.
            RunFor(1);
            EXPECT_EQ(outcomes, std::vector<float>{-1}) << jump;
            continue;
        }
        RunFor(1);
        EXPECT_LT(clock->CurrentTrackedValue(), 0);
        Collection().CollectObject(Spawn("cow"), UfoMagneticRay, false);
        EXPECT_EQ(outcomes, std::vector<float>{1}) << jump;
    }
}

TEST_F(ConditionsTest, WithoutLoseConditionsAWinIsWholeAndEachForcedDefeatIsReported) {
    WinLoseConditionsTrackingService service;
    Track(service, {Creator().CreateCondition(CollectObjectTrackableConditionSetting{.DataContainer = Entry("cow")})},
          {});
    // The win is forced with no cow collected, and with no lose condition to take a share from,
    // the coefficient is 1.
    service.ForceVictory();
    EXPECT_EQ(outcomes, std::vector<float>{1});

    outcomes.clear();
    Track(service, {},
          {std::make_shared<PassedTimeTrackableCondition>(1.0f, 5.0f),
           std::make_shared<PassedTimeTrackableCondition>(1.0f, 5.0f)});
    service.ForceDefeat();
    EXPECT_EQ(outcomes, (std::vector<float>{-1, -1}));
    // Nothing tracks after the outcome, and with no win condition nothing wins.
    RunFor(10);
    EXPECT_EQ(outcomes.size(), 2u);
}

}  // namespace
}  // namespace plonx
