/*
 * Fills a location's preset with placeholders and checks what the spawner makes of them: objects,
 * the ropes that join them and the pairs that pass through each other. SpawnChain does the shared
 * setup and hands back a routine that may still be running, so a test can await it at once or
 * disturb the objects before they are joined. Objects are looked up by their place in the
 * tracker's list, which follows the order of placing.
 */
#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/locations/preset_builder.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "game/content/vehicles/propeller.h"
#include "game/functions_tools/gadgets/gyroscope.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/presets/location_presets_spawner.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class Presets : public LocationTest {
protected:
    static int Count(ObjectType type) { return Service<ObjectTracker>().GetNumCurrentTypeObject(type); }

    /// Opens the meadow with three crates in it, of which the first two and the last two are to be roped together.
    Routine SpawnChain(const std::function<void(LocationPreset&)>& adjust = [](LocationPreset&) {}) {
        Shortcuts.Open("meadow");
        Node& root = Find<LocationEnvironment>().GetNode();
        PresetBuilder preset(root);
        Node& left = preset.Place("crate", {-1, 1});
        Node& middle = preset.Place("crate", {0, 1});
        // The 0 is a scale; the spawned crate is expected to come out at scale 1 all the same.
        Node& right = preset.Place("crate", {1, 1}, 0);
        left.SetName("Left");
        right.SetName("Right");
        preset.Join("Steel Rope", left, middle);
        preset.Join("Steel Rope", middle, right);
        preset.PassThroughEachOther(left, middle);
        preset.PassThroughEachOther(middle, right);
        // Runs once the preset is filled and before the spawner reads it. By then CollisionData[0]
        // holds the left pair and CollisionData[1] the right pair.
        adjust(Find<LocationPreset>());
        return Service<LocationPresetsSpawner>().SpawnPresets(Find<LocationEnvironment>());
    }

    static Node& Spawned(std::size_t index) {
        return *Service<ObjectTracker>().GetAllTrackedObjects().at(index).SceneObject;
    }
};

TEST_F(Presets, TheNightYardOpensJoinedAndPausedAndItsWeightTopplesTheTower) {
    Shortcuts.Open("night_yard");
    EXPECT_EQ(Scenes::FindComponent<LocationPreset>(Inactive::Include), nullptr);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Service<ObjectToolsManager>().ActiveTool(), ToolCatalogue().GetDefaultTool()->AbstractToolData());
    EXPECT_EQ(Count(ObjectType::Tool), 3);
    const auto& hub = Find<Gyroscope>();
    EXPECT_EQ(hub.CurrentInitializationModel()->multiplier, 12);

    // Held as a Ref because the crate may be destroyed in the fall; the later check tests the
    // reference before it reads a position.
    const Ref topCrate = Spawned(7);
    Time::SetScale(1);
    Game.Wait(0.3f);
    EXPECT_GT(topCrate->Position().y, 1.3f);
    Game.Wait(3);
    EXPECT_TRUE(!topCrate || topCrate->Position().y < 1);
    EXPECT_LT(Distance(hub.GetNode().Position(), {0, 2.4f}), 0.3f);
}

TEST_F(Presets, APlacedPropellerTakesItsPlaceholdersThrust) {
    Shortcuts.Open("meadow");
    PresetBuilder preset(Find<LocationEnvironment>().GetNode());
    // All three values are set on the placeholder before spawning, but the damage of 1 is a marker
    // that must not turn up on the spawned propeller.
    PropellerInitializationModel& tuning =
        *preset.Place("propeller", {2, 1}).AddComponent<Propeller>().DefaultInitializationModel();
    tuning.thrustForce = 777;
    tuning.calibrationForce = 0.7f;
    tuning.damageOnCollision = 1;
    Game.Await(Service<LocationPresetsSpawner>().SpawnPresets(Find<LocationEnvironment>()));

    const PropellerInitializationModel& placed = *Find<Propeller>().CurrentInitializationModel();
    EXPECT_EQ(placed.thrustForce, 777);
    EXPECT_FLOAT_EQ(placed.calibrationForce, 0.7f);
    EXPECT_NE(placed.damageOnCollision, 1) << "only the thrust and the correction are copied";
}

TEST_F(Presets, AZeroScaleAndAClearedPairChangeNothing) {
    Game.Await(SpawnChain([](LocationPreset& preset) { preset.CollisionData[1].IsDisableCollision = false; }));
    const auto passThrough = [](std::size_t first, std::size_t second) {
        return Physics::IsCollisionIgnored(Spawned(first).RequireComponent<Collider>(),
                                           Spawned(second).RequireComponent<Collider>());
    };
    EXPECT_TRUE(passThrough(0, 1));
    EXPECT_FALSE(passThrough(1, 2));
    EXPECT_EQ(Spawned(2).LocalScale(), Vec3(1));
}

TEST_F(Presets, AFailedSpawnEndsTheListAndItsJointIsPassedOver) {
    const LogCapture log;
    Game.Await(SpawnChain([](LocationPreset& preset) {
        // The empty container goes in before the right crate, so left and middle spawn and the
        // list ends there. The first rope still finds both its ends and the second has no Right,
        // hence one tool and one message.
        preset.Data.insert(preset.Data.begin() + 2, {.OriginalData = std::make_shared<ObjectDataContainer>()});
    }));
    EXPECT_EQ(Count(ObjectType::Tool), 1);
    EXPECT_EQ(log.Count("Can't spawn 'Steel Rope: instance of Right not found on scene'"), 1);
}

TEST_F(Presets, AnObjectThatGoesBeforeItIsJoinedCountsAsMissing) {
    for (const bool isOnlyUntracked : {false, true}) {
        const LogCapture log;
        const Routine spawning = SpawnChain();
        // Either way the crate is gone from the tracker, and that alone makes its rope fail, even
        // where the object itself has not been destroyed. The middle and right crates are
        // untouched, so one rope remains.
        if (isOnlyUntracked) {
            Service<ObjectTracker>().TryToUntrackObject(Spawned(0));
        } else {
            Service<ObjectDestructionService>().DestroyByObject(Spawned(0));
        }
        Game.Await(spawning);
        EXPECT_EQ(Count(ObjectType::Tool), 1);
        EXPECT_EQ(log.Count("instance of Left not found"), 1);
    }
}

}  // namespace
}  // namespace plonx
