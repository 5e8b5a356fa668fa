/*
 * Builds objects out of nodes and probe parts, and follows their state from parts to records, to
 * JSON text and back. Ids come first: a saved value finds its part again by the id of its provider
 * together with the id of the part. Further tests take a record from a provider, change the object
 * and see what the record shows, then blend two records cloned at different moments. The clones
 * matter, because a record taken straight from a provider goes on following its object. The last
 * test applies a record full of holes.
 */
#include <set>

#include "engine/storage/record_json.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"
#include "game/saves/models/stable_ids.h"
#include "game/saves/saved_object_fixture.h"

namespace plonx::probes {
namespace {

using ModelProviderTest = SavedObjectTest;

// The model must be there and be a probe's: the cast is to a reference, so another type throws
// std::bad_cast.
int ValueIn(const MappedComponentSavableData& entry) {
    return dynamic_cast<const ProbeRuntimeModel&>(*entry.RuntimeModel).Value;
}

// The ids in this text are in players' saves. If it changes, those saves no longer load.
TEST_F(ModelProviderTest, ADataFileHasItsExactText) {
    ModelProvider& bare = Build([](Node&) {});
    Initializer.ApplyModels(true, {{bare, nullptr}});
    bare.objectController->SetTrackedObjectId("tracked");
    // The angle is written as 270, which is -90 brought into the range from 0 to 360.
    bare.GetNode().SetPose({1.5f, -2}, -90);
    bare.GetNode().SetLocalScale({-1, 1, 0});
    std::shared_ptr<SaveData> data = SaveData({bare.GetObjectModel(true)}).Clone();

    // The $id numbers count objects in the order they are written, so a new object in the middle
    // shifts all the later ones. The ObjectData stands in full twice, as 8 and 10, not as a
    // reference the second time.
    EXPECT_EQ(
        ToJson(data, JsonConstants::DefaultSettings),
        R"({"$id":"1","ObjectModels":[{"$id":"2","objectTrackedId":"tracked",)"
        R"("modelProviderInternalId":"3444ea6f-004a-8429-9b30-a5f80ac2a207","transformModel":{"$id":"3",)"
        R"("_position":{"$id":"4","x":1.5,"y":-2.0,"z":0.0},"_localScale":{"$id":"5","x":-1.0,"y":1.0,"z":0.0},)"
        R"("_rotation":{"$id":"6","x":0.0,"y":0.0,"z":270.0}},"staticMappedSavableDataList":[{"$id":"7",)"
        R"("uniqueId":1473161425,"InitializationModel":{"$id":"8",)"
        R"("$type":"Kestrin.ForRefactoring.ScriptableObjects.ObjectData, PLONX.Game","ObjectType":2,"Id":"thing"},)"
        R"("RuntimeModel":{"$id":"9","$type":"Core.ObjectFunctions.ObjectControllerRuntimeModel, PLONX.Game",)"
        R"("trackedObjectId":"tracked"}}],)"
        R"("runtimeMappedSavableDataList":[],"childObjectModelsList":[],"IdentificationParams":{"$id":"10",)"
        R"("$type":"Kestrin.ForRefactoring.ScriptableObjects.ObjectData, PLONX.Game","ObjectType":2,"Id":"thing"}}]})");
}

TEST_F(ModelProviderTest, IdsSurviveNewNodesAndPartsAndTellTwinsApart) {
    // The two legs have the same names all the way down, and each foot's probe belongs to its leg,
    // the nearest savable node above it.
    const auto addLegs = [](Node& root) {
        MakeSavable(root.AddChild("Leg")).AddChild("Foot").AddComponent<Probe>("left");
        MakeSavable(root.AddChild("Leg")).AddChild("Foot").AddComponent<Probe>("right");
        root.AddComponent<Probe>("body");
    };
    ModelProvider& old = Build(addLegs);
    // The hat and the tail come before the legs, so ids that merely counted nodes or parts would
    // shift here.
    ModelProvider& grown = Build([&addLegs](Node& root) {
        root.AddChild("Hat").AddComponent<Probe>("hat");
        MakeSavable(root.AddChild("Tail"));
        addLegs(root);
    });

    std::set<std::string> ids;
    for (ModelProvider* provider : old.GetAllProviders()) {
        ids.insert(provider->uniqueInternalId);
        for (const MappedSavableComponent& mapped : provider->staticMappedComponentList) {
            const Component* same = grown.TryGetMappedComponent(provider->uniqueInternalId, mapped.uniqueId);
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(same->GetNode().Path(), mapped.serializedComponent->GetNode().Path());
            // Numbers below 1000 are left to parts added at run time, which count up from 0.
            EXPECT_GE(mapped.uniqueId, 1000);
        }
    }
    // The set holds the body and two legs. Twins with one id between them would leave only 2.
    EXPECT_EQ(ids.size(), 3U);
    // These are the object controller and the body's probe, as the probes on the feet belong to
    // the legs.
    EXPECT_EQ(old.staticMappedComponentList.size(), 2U);
    EXPECT_NE(Build(addLegs, "other").uniqueInternalId, old.uniqueInternalId);
}

TEST_F(ModelProviderTest, APieceHasThePartIdsOfItsOwnTemplate) {
    const auto addPlank = [](Node& root) { root.AddChild("Grain").AddComponent<Probe>(); };
    const ModelProvider& plank = Build(addPlank, "plank");
    const ModelProvider& crate = Build([&addPlank](Node& root) {
        for (int i = 0; i < 2; ++i) {
            Node& piece = MakeSavable(root.AddChild("Piece"));
            addPlank(piece);
            // Ids are given while the crate is still being built, under the plank's template name,
            // and have to hold once Build returns.
            AssignStableIds(piece, "plank");
        }
    });

    ASSERT_EQ(crate.MappedChildProviders.size(), 2U);
    EXPECT_EQ(crate.MappedChildProviders[0].uniqueInternalId, plank.uniqueInternalId);
    // The second piece cannot keep the plank's provider id as well, since a lookup by that id
    // could not tell the two apart. The part ids inside may repeat, because they are looked up
    // within one provider.
    EXPECT_NE(crate.MappedChildProviders[1].uniqueInternalId, plank.uniqueInternalId);
    for (const MappedModelProvider& piece : crate.MappedChildProviders) {
        ASSERT_EQ(piece.childProvider->staticMappedComponentList.size(), 1U);
        EXPECT_EQ(piece.childProvider->staticMappedComponentList[0].uniqueId,
                  plank.staticMappedComponentList.back().uniqueId);
    }
}

TEST_F(ModelProviderTest, RunTimePartsTakeFreeIdsInTheNearestProvider) {
    ModelProvider& figure = SpawnFigure();
    ModelProvider& arm = *figure.MappedChildProviders[0].childProvider;
    // Puts a built-in part on a number from the run-time range, so new parts must step over it:
    // the first takes 0 and the next takes 2.
    figure.staticMappedComponentList[0].uniqueId = 1;

    EXPECT_EQ(figure.IdOf(AddProbe(figure.GetNode(), "a")), 0);
    Probe& last = AddProbe(figure.GetNode().AddChild("Below"), "b");
    EXPECT_EQ(figure.IdOf(last), 2);
    last.Destroy();
    // The frame lets the destroyed part leave its provider, after which its id 2 is free again.
    Run.RunFrame();
    Probe& again = AddProbe(figure.GetNode(), "c");
    EXPECT_EQ(figure.IdOf(again), 2);

    // Counting on from the highest id would overflow here. The lowest free id is taken instead,
    // which is 2 again now that this part has moved off it.
    figure.SetRuntimeComponentConcreteId(again, std::numeric_limits<int>::max());
    EXPECT_EQ(figure.IdOf(AddProbe(figure.GetNode(), "d")), 2);

    // The arm is a provider with numbering of its own, so the part gets 0 there, although the
    // figure has a 0 too. The figure does not count it as its own, yet finds it through the arm's
    // provider id.
    const Probe& onArm = AddProbe(arm.GetNode(), "e");
    EXPECT_EQ(figure.IdOf(onArm), std::nullopt);
    EXPECT_EQ(figure.TryGetMappedComponent(arm.uniqueInternalId, 0), &onArm);
    EXPECT_EQ(figure.TryGetMappedComponent("unknown", 0), nullptr);
}

TEST_F(ModelProviderTest, TheRecordIsALiveViewUntilSomethingJoinsOrLeaves) {
    ModelProvider& figure = SpawnFigure();
    Node& arm = *figure.GetNode().Find("Arm");
    const ObjectModelPtr live = figure.GetObjectModel(false);
    const ObjectModelPtr kept = live->Clone();
    const auto armOf = [](const ObjectModelPtr& model) { return model->childObjectModelsList.at(0).objectModel; };

    figure.GetNode().SetPosition({5, 0});
    ProbeOf(figure, "arm").RuntimeModel()->Value = 7;
    // Moving the object or changing a value keeps the same record, which reads the new state. The
    // arm's position is in world space: 5 for the figure plus 1 for the arm gives 6, while the
    // clone stays at 1.
    ASSERT_EQ(figure.GetObjectModel(false), live);
    EXPECT_EQ(armOf(live)->transformModel.GetPosition().x, 6);
    EXPECT_EQ(ValueIn(armOf(live)->staticMappedSavableDataList.at(0)), 7);
    EXPECT_EQ(armOf(kept)->transformModel.GetPosition().x, 1);
    EXPECT_EQ(ValueIn(armOf(kept)->staticMappedSavableDataList.at(0)), 0);
    EXPECT_TRUE(armOf(live->SimpleClone())->staticMappedSavableDataList.empty());

    // A new part makes the provider give out a new record. The one taken earlier does not gain the
    // entry.
    AddProbe(arm, "added");
    EXPECT_EQ(armOf(figure.GetObjectModel(false))->runtimeMappedSavableDataList.size(), 1U);
    EXPECT_TRUE(armOf(live)->runtimeMappedSavableDataList.empty());

    figure.objectController->SetTrackedObjectId("renewed");
    EXPECT_EQ(armOf(figure.GetObjectModel(false))->objectTrackedId, "renewed");

    arm.Destroy();
    ProbeOf(figure, "low").Destroy();
    // Destroyed nodes and parts are gone from the record only after a frame has run.
    Run.RunFrame();
    EXPECT_TRUE(figure.GetObjectModel(false)->childObjectModelsList.empty());
    EXPECT_EQ(figure.GetObjectModel(false)->staticMappedSavableDataList.size(), 2U);
}

TEST_F(ModelProviderTest, RecordsBlendAlongTheShorterArcAndKeepUnmatchedChildren) {
    ModelProvider& figure = SpawnFigure();
    figure.GetNode().SetPose({0, 0}, 350);
    const ObjectModelPtr from = figure.GetObjectModel(false)->Clone();
    figure.GetNode().SetPose({4, 0}, 10);
    const ObjectModelPtr to = figure.GetObjectModel(false)->Clone();

    struct Case {
        float T;
        float X;
        float Rotation;
    };
    // From 350 to 10 the shorter way is 20 degrees through 0, so a quarter of it gives 350 + 5 =
    // 355. Times outside 0 to 1 are held at the ends: -1 gives the first record and 3 the second.
    for (const Case& expected : {Case{-1, 0, 350}, Case{0.25f, 1, 355}, Case{0.5f, 2, 0}, Case{3, 4, 10}}) {
        const TransformModel blended = from->CreateIntermediateModel(*to, expected.T, false)->transformModel;
        EXPECT_FLOAT_EQ(blended.GetPosition().x, expected.X);
        EXPECT_NEAR(DeltaAngle(blended.GetRotation(), expected.Rotation), 0, 0.01f);
        // The check by difference takes 360 and 0 for the same angle, so this one makes sure that
        // the halfway result is wrapped to 0.
        EXPECT_LT(blended.GetRotation(), 360);
    }
    const auto blendedArm = [&] { return from->CreateIntermediateModel(*to, 0.5f, true)->childObjectModelsList.at(0); };
    // The arm sits 1 from the figure, at cos 10° = 0.985 in the first record and 4.985 in the
    // second, and the middle is 2.985. Without a partner in the second record it stays at 0.985.
    EXPECT_NEAR(blendedArm().objectModel->transformModel.GetPosition().x, 2.985f, 0.001f);
    EXPECT_EQ(blendedArm().objectModel->staticMappedSavableDataList.size(), 1U);
    to->childObjectModelsList.clear();
    EXPECT_NEAR(blendedArm().objectModel->transformModel.GetPosition().x, 0.985f, 0.001f);
}

TEST_F(ModelProviderTest, ABlendMovedInPlaceIsTheBlendMadeAfresh) {
    ModelProvider& figure = SpawnFigure();
    const ObjectModelPtr from = figure.GetObjectModel(false)->Clone();
    figure.GetNode().SetPose({4, 1}, 40);
    figure.GetNode().Find("Arm")->SetLocalRotation(30);
    const ObjectModelPtr to = figure.GetObjectModel(false)->Clone();
    const auto textOf = [](const ObjectModelPtr& record) {
        SaveData data({record});
        return ToJson(data, JsonConstants::DefaultSettings);
    };

    // Starts at a time that the loop does not use, so a value that the steps fail to update shows
    // up in the text.
    ObjectModelPtr moved = from->CreateIntermediateModel(*to, 0.9f, false);
    std::vector<IntermediateStep> steps;
    // Steps are gathered once and then taken for several times, each of which must match a fresh
    // blend in its whole text.
    from->AppendIntermediateSteps(moved, *to, steps);
    for (const float t : {0.1f, 0.5f, 1.0f}) {
        ObjectModel::TakeIntermediateSteps(steps, t);
        EXPECT_EQ(textOf(moved), textOf(from->CreateIntermediateModel(*to, t, false))) << t;
    }
    // A child that the next record lacks is copied again, models and all, since parts may have taken the last copy.
    to->childObjectModelsList.clear();
    ObjectModelPtr kept = from->CreateIntermediateModel(*to, 0.5f, false);
    // Appending keeps what is already in the list, so without this the steps for the earlier blend
    // would be taken again.
    steps.clear();
    from->AppendIntermediateSteps(kept, *to, steps);
    const ObjectModelPtr armBefore = kept->childObjectModelsList.at(0).objectModel;
    ObjectModel::TakeIntermediateSteps(steps, 0.5f);
    EXPECT_NE(kept->childObjectModelsList.at(0).objectModel, armBefore);
    EXPECT_EQ(textOf(kept), textOf(from->CreateIntermediateModel(*to, 0.5f, false)));
}

TEST_F(ModelProviderTest, HolesAndRetiredModelsInAFileLeavePartsAtTheirDefaults) {
    ModelProvider& figure = BuildFigure();
    // The id of a real part is put into the text, so the entry does reach that part. Only its
    // retired type names keep the 9 from being applied.
    const std::string text =
        R"({"ObjectModels":[null,{"childObjectModelsList":[null,{"objectModel":null}],"transformModel":null,)"
        R"("staticMappedSavableDataList":[null,{"uniqueId":)" +
        std::to_string(*figure.IdOf(ProbeOf(figure, "low"))) +
        R"(,"InitializationModel":{"$type":"PhysicsSystemBodyInitializationModel, Old"},)"
        R"("RuntimeModel":{"$type":"PhysicsSystemBodyRuntimeModel, Old","Value":9}}]}]})";

    const auto data = FromJson<SaveData>(text, JsonConstants::DefaultSettings).Clone();
    // Two entries were read and one was null, so the null one is dropped and the figure's record
    // moves to index 0.
    ASSERT_EQ(data->ObjectModels.size(), 1U);
    Initializer.ApplyModels(true, {{figure, data->ObjectModels[0]}});

    EXPECT_EQ(ProbeOf(figure, "low").RuntimeModel()->Value, 0);
    // A null transform leaves the scale at 1, not at 0.
    EXPECT_EQ(figure.GetNode().LocalScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace plonx::probes
