/*
 * Defines the slingshot's levels and the code that sets up their scenes. ListLevels describes each
 * level as data plus a Build function; SlingshotLevels turns the descriptions into sheets for the
 * level kit, with BuildLevel as the scene builder. When a scene is built, BuildLevel makes the
 * parts the levels share and then lets the level's own Build set its goals and place its objects.
 * Goals and spawn points both name objects through Entry, so their ids have to agree.
 */
#include "authored/catalogue/catalogue.h"
#include "authored/locations/scenery.h"
#include "authored/locations/terrain.h"
#include "authored/scenarios/level_kit.h"
#include "authored/scenarios/scenario_levels.h"
#include "authored/scenes/scenario_scene.h"
#include "game/locations/environment/location_environment.h"
#include "game/objects/catalogue/object_data.h"
#include "game/scenarios/props/scenario_props.h"
#include "game/scenarios/slingshot/slingshot.h"

namespace plonx {
namespace {

using level_kit::Entry;

constexpr float StartZoom = 4.5f;
constexpr Vec2 SlingshotAt{-6, 0};

// Leaves a spawn point and not the object itself. The node is named after the id, so several
// crates or targets become children with the same name and cannot be told apart by it.
void Place(Node& spawns, const std::string& id, Vec2 at) {
    Node& point = spawns.AddChild(id);
    point.SetLocalPosition(at);
    point.AddComponent<SpawnPoint>()._objectToSpawn = Entry(id);
}

/// Crates stacked from the ground, with a target on top.
void Tower(Node& spawns, float x, int crates) {
    constexpr float Side = 0.38f;
    for (int i = 0; i < crates; ++i) {
        // A crate's position is its centre, hence the half: three crates sit at 0.19, 0.57 and
        // 0.95.
        Place(spawns, "crate", {x, Side * (static_cast<float>(i) + 0.5f)});
    }
    // The stack's top plus 0.35: 1.49 for three crates, 2.25 for five. With no crates the target
    // would stand at 0.35.
    Place(spawns, "target", {x, (Side * static_cast<float>(crates)) + 0.35f});
}

struct SlingshotLevel {
    std::string Id;
    std::string Name;
    std::string Scenery;
    std::vector<std::string> Projectiles;
    std::function<void(SlingshotScenarioProgress& progress, Node& spawns)> Build;
};

// A goal of knocking out count targets. Count must not exceed the targets the level places, or the
// goal cannot be met; the levels below place 2, 2 and 1.
DeathTrackableCoditionSetting Knock(int count) {
    return {.DataContainer = Entry("target"),
            .TargetDeathDamageType = DeathData::EverythingReason,
            .TargetDestroyedObjectsCount = count};
}

// Creates the slingshot, its progress and the reloader, then links them: the slingshot knows the
// progress, and the progress knows the reloader.
void BuildLevel(Node& root, const SlingshotLevel& level) {
    BuildTerrain(root, root.AddComponent<LocationUfoModEnvironment>());
    Node& scenario = root.AddChild("Scenario");
    auto& slingshot = scenario.AddComponent<SlingshotScenario>();
    auto& progress = scenario.AddComponent<SlingshotScenarioProgress>();
    Node& reloader = scenario.AddChild("Reloader");
    auto& feeder = reloader.AddComponent<SlingshotReloader>();
    // The waiting row starts at (-7.2, 0), which is 1.2 behind the slingshot, on the side away
    // from the targets.
    feeder._spawnParent = reloader.AddChild("Row", SlingshotAt + Vec2(-1.2f, 0));
    // Heights differ by kind of projectile. The levels use just these three ids, so a new kind
    // should get its own entry here.
    feeder._spawnSettings = {{.HeightOffset = 0.25f, .Containers = {Entry("ball")}},
                             {.HeightOffset = 0.2f, .Containers = {Entry("crate")}},
                             {.HeightOffset = 0.55f, .Containers = {Entry("human_ragdoll")}}};
    Node& spawns = scenario.AddChild("Spawns");
    slingshot._slingshot = Entry("slingshot");
    slingshot._spawnPosition = scenario.AddChild("SlingshotPosition", SlingshotAt + Vec2(0, 0.65f));
    slingshot._slingshotScenarioProgress = progress;
    slingshot._spawner = spawns.AddComponent<UfoModSpawner>();
    progress._slingshotReloader = feeder;
    for (const std::string& id : level.Projectiles) {
        progress._projectiles.push_back(Entry(id));
    }
    // Comes last, when the progress and the spawns node are ready for the level to fill.
    level.Build(progress, spawns);
}

std::vector<SlingshotLevel> ListLevels() {
    return {
        // Two targets in the open: learn the pull, with shots to spare.
        {.Id = "slingshot-yard",
         .Name = "Back Yard",
         .Scenery = "meadow",
         .Projectiles = {"ball", "crate", "human_ragdoll", "ball", "crate"},
         .Build =
             [](SlingshotScenarioProgress& progress, Node& spawns) {
                 progress._deathWinTrackableSettings = {Knock(2)};
                 Place(spawns, "target", {0, 0.7f});
                 Place(spawns, "target", {3, 0.7f});
             }},
        // Targets on crate towers, and a crate to land in the finish line.
        {.Id = "slingshot-towers",
         .Name = "Crate Towers",
         .Scenery = "coast",
         .Projectiles = {"crate", "ball", "human_ragdoll", "crate", "ball"},
         .Build =
             [](SlingshotScenarioProgress& progress, Node& spawns) {
                 progress._deathWinTrackableSettings = {Knock(2)};
                 // The goal names a kind of object, not one particular shot: the towers are made
                 // of the same crate entry as the projectiles. It stands beside the goal of two
                 // targets, one on each tower.
                 progress._collectedWinTracableCoditionsSettings = {
                     {.TargetCollectedObjectsCount = 1,
                      .DataContainer = Entry("crate"),
                      .TargetCollectionType = BonusCollectionType::FinishLine}};
                 Tower(spawns, -1, 3);
                 Tower(spawns, 1.5f, 5);
                 Place(spawns, "finish_line", {4, 0.7f});
             }},
        // A ball through the hoop, and a target behind it.
        {.Id = "slingshot-hoop",
         .Name = "Long Shot",
         .Scenery = "winter",
         .Projectiles = {"ball", "ball", "human_ragdoll", "ball", "crate"},
         .Build =
             [](SlingshotScenarioProgress& progress, Node& spawns) {
                 progress._collectedWinTracableCoditionsSettings = {
                     {.TargetCollectedObjectsCount = 1,
                      .DataContainer = Entry("ball"),
                      .TargetCollectionType = BonusCollectionType::BasketballHoop}};
                 progress._deathWinTrackableSettings = {Knock(1)};
                 // The hoop hangs at x 0.5, between the slingshot at -6 and the target at 3.5.
                 // Three of the five shots are balls, the kind this goal counts.
                 Place(spawns, "basketball_hoop", {0.5f, 1.4f});
                 Place(spawns, "target", {3.5f, 0.7f});
             }},
    };
}

}  // namespace

std::shared_ptr<ScenarioDataLibrary> SlingshotLevels() {
    return Once([] {
        std::vector<level_kit::Sheet> sheets;
        for (const SlingshotLevel& level : ListLevels()) {
            // The level is captured by value because the loop's list is a temporary that is gone
            // when the loop ends, and a builder that runs later would be left with a dead
            // reference. The camera opens at (-3, 3.375), three units to the right of the
            // slingshot, its height being 0.75 of the zoom.
            sheets.push_back({.Id = level.Id,
                              .Name = level.Name,
                              .Scenery = level.Scenery,
                              .SceneName = SlingshotScenarioSceneName,
                              .CameraStartPosition = {-3, StartZoom * 0.75f},
                              .CameraStartZoom = StartZoom,
                              .Build = [level](Node& root) { BuildLevel(root, level); }});
        }
        return level_kit::MakeLibrary(ScenarioType::Slingshot, sheets);
    });
}

}  // namespace plonx
