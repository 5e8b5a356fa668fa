/*
 * Follows objects from spawning to destruction: how they are registered, identified, copied,
 * spawned from saved models, pooled and cleared away. The fixture doubles as the tool catalogue
 * that the spawner falls back on, and Track registers bare nodes directly, for cases that need
 * entries in the tracker but no full object. Destruction takes effect in two stages, which many
 * checks depend on: the tracker forgets an object at once, while its node lives on until a frame
 * has run. The catalogue of object libraries is tested without a world.
 */
#include <gmock/gmock.h>

#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/objects/health/damagable.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/spawn_contracts.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using testing::ElementsAre;

class ObjectLifecycleTest : public ObjectWorld, public ISpawnableToolCatalogue {
protected:
    // Binds the fixture itself, so the spawner's tool lookups arrive at GetSpawnableToolDataById
    // below.
    void Install(Scene& scene) override { scene.Services().BindInstance<ISpawnableToolCatalogue>(*this); }

    std::shared_ptr<ISpawnableObjectParams> GetSpawnableToolDataById(const std::string& id) const override {
        // Null is the answer for an unknown id, and it makes the spawner return null as well.
        return id == "tool" ? _tool->ObjectData : nullptr;
    }

    Node& Track(ObjectType type, std::string name, bool isSavable = true) {
        Node& node = GetScene().AddRoot(std::move(name));
        // The empty id leaves it to the tracker to supply one.
        Tracker().RegisterObject(type, node, false, {}, isSavable);
        return node;
    }

    std::string TrackedNames() const {
        std::string names;
        for (const TrackedObjectData& entry : Tracker().GetAllTrackedObjects()) {
            names += entry.SceneObject->Name();
        }
        return names;
    }

private:
    ObjectDataContainerPtr _tool = MakeEntry({.Id = "tool", .Type = ObjectType::Tool, .IsBare = true});
};

TEST_F(ObjectLifecycleTest, TrackerListsByFirstSeenTypeAndStillCountsStaleEntries) {
    std::vector<int> pieceCounts;
    ObjectTracker::ObjectPart().Subscribe(RunOwner(), [&](int count) { pieceCounts.push_back(count); });
    Track(ObjectType::Tool, "a");
    Node& piece = Track(ObjectType::ObjectPart, "b");
    // Destroyed behind the tracker's back, so its entry goes stale: it is missing from the list of
    // names but still counted among the 4.
    Track(ObjectType::Tool, "c").Destroy();
    Track(ObjectType::Tool, "d");
    RunFrames();

    // Grouped by type in the order the types were first seen: the tools a and d, then the part b,
    // although b was registered before d.
    EXPECT_EQ(TrackedNames(), "adb");
    EXPECT_EQ(Tracker().CurrentObjectsAmount(), 4);
    // The piece is registered as ObjectPart, so calls that name the wrong type find nothing. The
    // call without a type finds it.
    EXPECT_EQ(Tracker().UpdateObjectId(ObjectType::Tool, piece), "");
    EXPECT_FALSE(Tracker().TryToUntrackObjectByType(ObjectType::Tool, piece));
    EXPECT_TRUE(Tracker().TryToUntrackObject(piece));
    // The count is told again even when it has not changed: there is one part, yet 1 is heard
    // three times before its removal gives 0.
    EXPECT_THAT(pieceCounts, ElementsAre(1, 1, 1, 0));

    Destruction().DestroyAllObjectsOfType(ObjectType::Tool);
    // Destroying by type leaves an empty list behind, whereas destroying everything drops the type
    // itself and the lookup returns null.
    EXPECT_TRUE(Tracker().TryToGetAllObjectsOfType(ObjectType::Tool)->empty());
    Destruction().DestroyAllObjects();
    EXPECT_EQ(Tracker().TryToGetAllObjectsOfType(ObjectType::Tool), nullptr);
    EXPECT_EQ(Tracker().CurrentObjectsAmount(), 0);
}

TEST_F(ObjectLifecycleTest, FreshIdAvoidsOneThatWasLoaded) {
    // A copy of the random source from before the draw. Putting it back makes the generator come
    // up with the same id again, which the tracker must now refuse because a loaded object holds
    // it.
    const RandomSource before = Random::Source();
    const std::string next = Tracker().GetUniqueObjectId();
    Tracker().RegisterObject(ObjectType::Tool, GetScene().AddRoot("Loaded"), false, next);
    Random::Source() = before;
    EXPECT_NE(Tracker().GetUniqueObjectId(), next);
}

TEST_F(ObjectLifecycleTest, DeadObjectIsNotRegistered) {
    ObjectController& box = SpawnBox();
    box.RegisterDeath({});
    // The refusal shows as an entry without a scene object. The count of 1 is the box's own
    // registration from when it was spawned.
    EXPECT_FALSE(Tracker().RegisterObject(ObjectType::ObjectPart, box.GetNode()).SceneObject);
    EXPECT_EQ(Tracker().CurrentObjectsAmount(), 1);
}

TEST_F(ObjectLifecycleTest, SpawnedObjectIsTrackedInitializedAndUntrackedAtOnceWhenDestroyed) {
    const Ref<ObjectController> crate = Spawn("crate");
    EXPECT_EQ(crate->TrackedObjectId().size(), 36U);
    EXPECT_EQ(crate->TrackedObjectId(), Tracker().TryGetObjectId(ObjectType::Environment, crate->GetNode()));

    std::string log;
    crate->OnPartDestroyed.Subscribe(RunOwner(), [&] { log += "part "; });
    crate->OnDestroyed.Subscribe(RunOwner(), [&] { log += "object "; });
    Destruction().DestroyByController(*crate);
    // Checked before any frame has run: the entry is already gone while the reference to the crate
    // is still valid.
    EXPECT_EQ(Tracker().CurrentObjectsAmount(), 0);
    EXPECT_TRUE(crate);
    RunFrames();
    EXPECT_FALSE(crate);
    // OnDestroyed comes before OnPartDestroyed. The log is read after the frame, when both have
    // been heard.
    EXPECT_EQ(log, "object part ");
}

TEST_F(ObjectLifecycleTest, IdIsLookedUpAmongObjectsAndThenAmongTools) {
    EXPECT_EQ(Spawner().TryToSpawnById("tool")->CurrentInitializationModel()->ObjectType, ObjectType::Tool);
    EXPECT_EQ(Spawner().TryToSpawnById("no_such_thing"), nullptr);
    // Now both catalogues know the id, and the object wins over the tool.
    Define({.Id = "tool"});
    EXPECT_EQ(Spawner().TryToSpawnById("tool")->CurrentInitializationModel()->ObjectType, ObjectType::Environment);
}

TEST_F(ObjectLifecycleTest, EachSubObjectGetsTheFunctionsOfItsOwnRecordButCharactersGetNone) {
    const auto preset = [](std::size_t groups) {
        auto functions = std::make_shared<ObjectFunctionsPreset>();
        // The groups all point to one shared wrapper. That is enough here, because only their
        // number is compared.
        functions->WrapperOverObjectFunctions.assign(groups, std::make_shared<FunctionDataWrapper>());
        return functions;
    };
    const auto groupsOf = [](const Node& node) {
        return node.GetComponent<InteractableObject>()->SupportedWrapperFunctionsData().size();
    };
    // Different sizes tell the records apart: had the carried object taken its carrier's
    // functions, it would show 2 groups and not 1.
    Define({.Id = "inner", .Functions = preset(1)});
    Define({.Id = "outer", .Build = [](ObjectBuilder& it) { it.Carry("inner"); }, .Functions = preset(2)});
    Define({.Id = "person", .Type = ObjectType::Character, .Functions = preset(3)});

    const Node& outer = Spawn("outer").GetNode();
    EXPECT_EQ(groupsOf(outer), 2U);
    EXPECT_EQ(groupsOf(*outer.Find("inner")), 1U);
    EXPECT_EQ(groupsOf(Spawn("person").GetNode()), 0U);
}

// Notes the id that its object has at the moment of initialization, which may differ from the one
// it has after spawning. It subscribes in Awake, as that runs before OnInitialized is raised;
// later would be too late.
class IdWitness final : public Component {
public:
    std::string IdAtInitialization;

private:
    void Awake() override {
        GetNode().GetComponent<ObjectController>()->OnInitialized.Subscribe(
            this, [this](ObjectController& object) { IdAtInitialization = object.TrackedObjectId(); });
    }
};

TEST_F(ObjectLifecycleTest, SavedIdsAreKeptForAsLongAsAsked) {
    const ObjectController& original = SpawnBox({}, [](ObjectBuilder& it) { it.Add<IdWitness>(); });
    const std::string savedId = original.TrackedObjectId();
    // KeepJustForInitialization is the case that needs the witness: the saved id is seen while the
    // object is initialized and is replaced by a fresh one afterwards.
    const struct {
        TrackerIdType Type;
        bool KeptAtFirst;
        bool KeptAfterwards;
    } cases[] = {{TrackerIdType::GetFromTracker, false, false},
                 {TrackerIdType::KeepFromModel, true, true},
                 {TrackerIdType::KeepJustForInitialization, true, false}};

    for (const auto& [type, keptAtFirst, keptAfterwards] : cases) {
        const ObjectController& spawned = *Spawner().TryToSpawnObjectsFromModels({Snapshot(original)}, type).at(0);
        EXPECT_EQ(PartOf<IdWitness>(spawned).IdAtInitialization == savedId, keptAtFirst);
        EXPECT_EQ(spawned.TrackedObjectId() == savedId, keptAfterwards);
        // Whichever id the object ends up with, the tracker must list its node under the same one,
        // or later lookups by id would miss it.
        EXPECT_EQ(spawned.TrackedObjectId(), Tracker().TryGetObjectId(ObjectType::Environment, spawned.GetNode()));
    }
}

TEST_F(ObjectLifecycleTest, BadModelsCostABatchOnlyThemselves) {
    Define({.Id = "broken", .Build = [](ObjectBuilder&) { throw std::runtime_error("no such picture"); }});
    const ObjectModelPtr good = Snapshot(Spawn("crate"));
    // Each spoiled model is a clone with its own identification, so changing one leaves good as it
    // was. The sound model comes last, to show that the failures before it do not end the batch.
    std::vector<ObjectModelPtr> models{nullptr, good->Clone(), good->Clone(), good->Clone(), good};
    models[1]->IdentificationParams->Id = "unknown";
    models[2]->IdentificationParams->Id = "broken";
    models[3]->IdentificationParams = nullptr;

    const LogCapture log;
    EXPECT_EQ(Spawner().TryToSpawnObjectsFromModels(models, TrackerIdType::GetFromTracker).size(), 1U);
    // The exception thrown while building is caught and logged once, and does not reach the
    // caller.
    EXPECT_EQ(log.Count("no such picture"), 1);
}

// A composite whose pieces are set by hand; through Parts the spawner learns what has to be copied
// along with the object.
class Pieces final : public BaseObjectComponent, public ICompositeObject {
public:
    std::vector<Ref<ObjectController>> List;
    std::vector<Ref<ObjectController>> Parts() const override { return List; }
};

TEST_F(ObjectLifecycleTest, CopyHasTheStateAndThePiecesOfTheOriginalButSharesNothing) {
    ObjectController& original = SpawnBox({3, 4}, [](ObjectBuilder& it) { it.Add<Pieces>(); });
    // The null stands for a piece that is gone, and copying must skip it.
    PartOf<Pieces>(original).List = {Spawn("ball"), nullptr};
    original.ObjectsPhysicsController->ChangeObjectFreezeState(true);

    const ObjectController& copy = *Spawner().TryToSpawnCopy(original);
    // The original and its ball, plus the copy and a ball of its own. Sharing the ball would give
    // 3.
    EXPECT_EQ(Tracker().CurrentObjectsAmount(), 4);
    EXPECT_EQ(copy.GetNode().Position(), Vec2(3, 4));
    EXPECT_TRUE(copy.ObjectsPhysicsController->IsMovementFrozen());
    // Thawing the copy must leave the original frozen, which fails if the two hold the same
    // physics model.
    copy.ObjectsPhysicsController->ChangeObjectFreezeState(false);
    EXPECT_TRUE(original.ObjectsPhysicsController->IsMovementFrozen());
}

TEST_F(ObjectLifecycleTest, ClearingSavableObjectsSparesTheRestAndReturnsPooledOnes) {
    const TemplatePtr bullet = MakeTemplate("Bullet", [](Node&) {});
    const Ref<Node> shot = Spawner().SpawnSimpleObjectInPool(bullet, {.Position = Vec2(2, 5)});
    EXPECT_EQ(shot->Position(), Vec2(2, 5));
    const Ref<Node> prop = Track(ObjectType::Environment, "prop");
    // The last argument makes this one not savable, which is what spares it.
    Track(ObjectType::Environment, "level", false);

    Destruction().DestroyAllSavableObjects();
    RunFrames();
    EXPECT_EQ(TrackedNames(), "level");
    EXPECT_FALSE(prop);
    // The pooled node is switched off and kept, not destroyed like prop.
    EXPECT_FALSE(shot->IsActiveSelf());
    // The pool hands out the same node again. This call also registers it anew, and the count of 1
    // below includes it.
    EXPECT_EQ(shot, &Spawner().SpawnSimpleObjectInPool(bullet));
    EXPECT_EQ(Tracker().GetNumCurrentTypeObject(ObjectType::PoolObject), 1);
}

class Flesh final : public Component, public IDamagable {
public:
    // The model is created by the member initializer, which runs before this body, so _health is
    // not null here.
    explicit Flesh(bool isDead) { _health->IsDead = isDead; }
    const std::shared_ptr<HealthModel>& RuntimeModel() const override { return _health; }
    void Damage(Vec2, float, DamageType, bool, Vec2) override {}

private:
    std::shared_ptr<HealthModel> _health = std::make_shared<HealthModel>(1);
};

/// A part that takes damage without a health model of its own.
class Shell final : public Component, public IDamagable {
public:
    const std::shared_ptr<HealthModel>& RuntimeModel() const override { return _none; }
    void Damage(Vec2, float, DamageType, bool, Vec2) override {}

private:
    std::shared_ptr<HealthModel> _none;
};

TEST_F(ObjectLifecycleTest, CharacterWithDeadAndLivingPartsGoesWithEitherCleanUp) {
    for (const bool isAlive : {true, false}) {
        Track(ObjectType::Character, "living").AddComponent<Flesh>(false);
        Node& dead = Track(ObjectType::Character, "dead");
        dead.AddComponent<Flesh>(true);
        // Parts without a health model decide nothing, and a character of such parts alone is taken by neither.
        dead.AddChild("Helmet").AddComponent<Shell>();
        Track(ObjectType::Character, "hollow").AddComponent<Shell>();
        // An entry whose node is gone; the clean-up has to pass over it without touching the node.
        Track(ObjectType::Character, "stale").Destroy();
        // Has a living and a dead part, and one match is enough: it goes when the living are
        // cleared and also when the dead are.
        Node& mixed = Track(ObjectType::Character, "mixed");
        mixed.AddComponent<Flesh>(false);
        mixed.AddChild("Arm").AddComponent<Flesh>(true);
        RunFrames();

        Destruction().DestroyRagdollsByIsAliveStatus(isAlive);
        // With isAlive true, living and mixed are taken; with false, dead and mixed. The names are
        // right without another frame, since the tracker drops its entries at once.
        EXPECT_EQ(TrackedNames(), isAlive ? "deadhollow" : "livinghollow");
        Destruction().DestroyAllObjects();
    }
}

TEST(ObjectsDataLibrariesTest, FirstEntryAndFirstShownLibraryWin) {
    const auto library = [](bool isShown, const std::string& name) {
        return std::make_shared<ObjectsDataLibrary>(ObjectsDataLibrary{
            .ShowInSpawnPanel = isShown, .Group = ObjectGroup::Plants, .Data = {MakeEntry({.Id = "x", .Name = name})}});
    };
    ObjectsDataLibraries catalogue;
    // The three libraries hold the same id and group and differ only in name and visibility, so
    // the name tells which one answered.
    catalogue.DataLibrariesList = {library(false, "hidden"), library(true, "shown"), library(true, "late")};
    catalogue.Initialize();

    // The lookup by id takes the first entry even from a library that is not shown, while the one
    // by group skips such libraries.
    EXPECT_EQ(catalogue.GetDataContainerById("x")->ObjectData->Name, "hidden");
    EXPECT_EQ(catalogue.GetDataContainerByGroup(ObjectGroup::Plants).at(0)->ObjectData->Name, "shown");
    // No library has this group, and the lookup throws instead of returning an empty list.
    EXPECT_THROW(catalogue.GetDataContainerByGroup(ObjectGroup::Living), std::out_of_range);
    EXPECT_EQ(ToObjectGroupName(ObjectGroup::Transport), "Vehicle");
    EXPECT_THROW(ToObjectGroupName(static_cast<ObjectGroup>(14)), std::out_of_range);
}

}  // namespace
}  // namespace plonx
