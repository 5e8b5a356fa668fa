/*
 * Checks how saved models are put back on an object: in which order its parts are initialized and
 * ended, and how parts added at run time are rebuilt from a record. The probes write their calls
 * to a shared log, where "+name" is an initialization and ".name" an end. Calls::Take returns the
 * log and empties it, so each comparison covers only what happened since the previous one.
 */
#include "game/saves/models/fallback_models.h"
#include "game/saves/saved_object_fixture.h"

namespace plonx::probes {
namespace {

using ObjectInitializerTest = SavedObjectTest;
using ObjectReconstructorTest = SavedObjectTest;

TEST_F(ObjectInitializerTest, FollowsTheModeAndThePriorities) {
    // The child "arm" shows the mode: it comes first in both passes, last in both, or not at all.
    // The parts "a" and "b" have equal priority and keep the order in which they were added.
    const std::pair<InitializationMode, const char*> cases[] = {
        {InitializationMode::ChildrenFirst, "+arm+high+low+a+b.arm.high.low.a.b"},
        {InitializationMode::ParentFirst, "+high+low+a+b+arm.high.low.a.b.arm"},
        {InitializationMode::None, "+high+low+a+b.high.low.a.b"},
    };
    for (const auto& [mode, calls] : cases) {
        ModelProvider& figure = BuildFigure();
        figure.InitializationMode = mode;
        figure.GetNode().AddComponent<Probe>("a", 20);
        figure.GetNode().AddComponent<Probe>("b", 20);
        Initializer.ApplyModels(true, {{figure, nullptr}});
        EXPECT_EQ(Calls::Take(), calls);
    }
}

// With two objects the log must read "+1+2.1.2" and not "+1.1+2.2", so an end may count on the
// other objects of its batch being initialized.
TEST_F(ObjectInitializerTest, NothingEndsBeforeTheWholeBatchIsInitialized) {
    ModelProvider& first = Build([](Node& root) { root.AddComponent<Probe>("1"); });
    ModelProvider& second = Build([](Node& root) { root.AddComponent<Probe>("2"); });
    Initializer.ApplyModels(true, {{first, nullptr}, {second, nullptr}});
    EXPECT_EQ(Calls::Take(), "+1+2.1.2");
}

TEST_F(ObjectInitializerTest, OnlyPartsWithOtherModelsAreInitializedAgain) {
    ModelProvider& figure = SpawnFigure();
    Node& arm = *figure.GetNode().Find("Arm");
    figure.GetNode().SetLocalScale({-2, 2, 0});
    figure.GetNode().SetPose({3, 4}, 30);
    arm.SetLocalRotation(-45);
    const Vec2 armPosition = arm.Position();
    // Three records of the same pose: the models the parts hold now, copies of them, and
    // transforms alone. They are taken before the pose is reset below, so applying one can be seen
    // to bring it back. Only the copies are other models, so only they cause a "+".
    const ObjectModelPtr live = figure.GetObjectModel(false);
    const ObjectModelPtr full = live->Clone();
    const ObjectModelPtr transformsOnly = live->SimpleClone();

    Initializer.ApplyModels(false, {{figure, live}});
    EXPECT_EQ(Calls::Take(), ".arm.high.low");

    figure.GetNode().SetLocalScale({1, 1, 1});
    figure.GetNode().SetPose({}, 0);
    arm.SetLocalRotation(10);
    Initializer.ApplyModels(false, {{figure, transformsOnly}});
    EXPECT_EQ(Calls::Take(), ".arm.high.low");
    EXPECT_NEAR(Distance(arm.Position(), armPosition), 0, 1e-4f);
    EXPECT_NEAR(DeltaAngle(arm.LocalRotation(), -45), 0, 1e-3f);

    Initializer.ApplyModels(false, {{figure, full}});
    EXPECT_EQ(Calls::Take(), "+arm+high+low.arm.high.low");
    // After the copies are applied, the record must point to the very model that the part uses, or
    // later changes to the part would miss the next save.
    const ObjectModel& armRecord = *figure.GetObjectModel(false)->childObjectModelsList.at(0).objectModel;
    EXPECT_EQ(armRecord.staticMappedSavableDataList.at(0).RuntimeModel, ProbeOf(figure, "arm").RuntimeModel());
}

TEST_F(ObjectInitializerTest, EachEndCallsThePartsThatTheListsNameThen) {
    ModelProvider& figure = SpawnFigure();
    const auto endAgain = [&] {
        Initializer.ApplyModels(false, {{figure, nullptr}});
        return Calls::Take();
    };
    EXPECT_EQ(endAgain(), ".arm.high.low");

    AddProbe(figure.GetNode(), "late").Priority = 30;
    AddProbe(figure.GetNode(), "later").Priority = 40;
    // Throws away what adding the two probes logged, so that the next comparison holds the ends
    // alone.
    Calls::Take();
    EXPECT_EQ(endAgain(), ".arm.high.low.later.late");

    ProbeOf(figure, "high").Destroy();
    // The destroyed part is gone only after a frame has run.
    Run.RunFrame();
    EXPECT_EQ(endAgain(), ".arm.low.later.late");

    // As many entries as before, naming another part.
    ModelProvider& arm = figure.GetNode().Find("Arm")->RequireComponent<ModelProvider>();
    // Puts "late" where "arm" was. It is now named here and also among the added parts, so it ends
    // twice and "arm" no longer does.
    arm.staticMappedComponentList.at(0).serializedComponent = &ProbeOf(figure, "late");
    EXPECT_EQ(endAgain(), ".late.low.later.late");
}

TEST_F(ObjectInitializerTest, APartThatFailsDoesNotStopTheOthers) {
    ModelProvider& figure = SpawnFigure();
    // The probe fails to initialize with this value. It is set before the clone is made, so the
    // copy carries it. "+high" is then missing from the log, yet "high" is still ended.
    ProbeOf(figure, "high").RuntimeModel()->Value = -1;
    const LogCapture log;

    Initializer.ApplyModels(true, {{figure, figure.GetObjectModel(false)->Clone()}});

    EXPECT_EQ(Calls::Take(), "+arm+low.arm.high.low");
    EXPECT_EQ(Errors::Take(), 1);
}

TEST_F(ObjectReconstructorTest, RunTimePartsComeAndGoWithTheRecord) {
    ModelProvider& figure = SpawnFigure();
    ModelProvider& arm = *figure.MappedChildProviders[0].childProvider;
    const Ref<Probe> stays = AddProbe(arm.GetNode(), "stays");
    Probe& returns = AddProbe(arm.GetNode(), "returns");
    returns.RuntimeModel()->Value = 5;
    // A fixed id, by which the rebuilt part can be found after the original is destroyed.
    arm.SetRuntimeComponentConcreteId(returns, 40);
    const ObjectModelPtr record = figure.GetObjectModel(false)->Clone();
    returns.Destroy();
    Run.RunFrame();
    // Added after the record was made, so the record does not know it and reconstruction must
    // remove it.
    const Ref<Probe> goes = AddProbe(figure.GetNode(), "goes");

    Reconstructor.ReconstructRuntimeComponentsRecursive(figure, record.get());
    Run.RunFrame();

    EXPECT_TRUE(stays);
    EXPECT_FALSE(goes);
    EXPECT_EQ(arm.RuntimeMappedChildComponents().size(), 2U);
    EXPECT_EQ(figure.TryGetMappedComponent(arm.uniqueInternalId, 40), &ProbeOf(figure, "rebuilt"));
    EXPECT_EQ(ProbeOf(figure, "rebuilt").RuntimeModel()->Value, 5);
}

TEST_F(ObjectReconstructorTest, AnEntryWithoutAFactoryIsPassedOverAndOneWithoutModelsFails) {
    ModelProvider& figure = SpawnFigure();
    ObjectModel record;
    // The order matters. Entry 3 is logged and skipped, 4 is built, and 5 throws; the part from
    // entry 4 stays on the figure although the call failed.
    record.runtimeMappedSavableDataList = {
        {3, std::make_shared<ProbeInitModel>(), std::make_shared<FallbackRuntimeModel>()},
        {4, std::make_shared<ProbeInitModel>(), std::make_shared<ProbeRuntimeModel>()},
        {5, nullptr, nullptr},
    };
    const LogCapture log;

    EXPECT_THROW(Reconstructor.ReconstructRuntimeComponents(figure, &record), std::invalid_argument);

    EXPECT_EQ(log.Count("3 factory is null!"), 1);
    EXPECT_EQ(figure.IdOf(ProbeOf(figure, "rebuilt")), 4);
}

}  // namespace
}  // namespace plonx::probes
