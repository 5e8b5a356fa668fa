#include "authored/catalogue/catalogue.h"
#include "authored/locations/scenery.h"
#include "authored/locations/terrain.h"
#include "authored/scenarios/level_kit.h"
#include "authored/scenarios/scenario_levels.h"
#include "authored/scenes/scenario_scene.h"
#include "engine/render/lights/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/locations/environment/location_environment.h"
#include "game/objects/catalogue/object_data.h"
#include "game/scenarios/props/scenario_props.h"
#include "game/scenarios/ufo/ufo_scenario.h"

namespace plonx {
namespace {

using level_kit::Entry;

constexpr float StartZoom = 5;

struct Herd {
    std::string Animal;
    std::vector<float> Xs;
    /// Each walks this far either way of where it starts; 0 lets it walk until something is in its way.
    float Roam = 2.5f;
    bool Infinite = false;
    bool IgnoresMagnet = false;
    bool Fireproof = false;
    /// Turns round at what is ahead. A cow held under the saucer would turn at its hull on every frame, and be thrown
    /// off by its own mirrored outline.
    bool TurnsAtObstacles = true;
};

void AddSpawns(Node& spawns, const Herd& herd, float height = 0.6f) {
    int index = 0;
    for (const float x : herd.Xs) {
        Node& point = spawns.AddChild(herd.Animal + std::to_string(++index));
        point.SetLocalPosition({x, height});
        auto& spawn = point.AddComponent<SpawnPoint>();
        spawn._objectToSpawn = Entry(herd.Animal);
        spawn._infinitySpawn = herd.Infinite;
        auto& walk = point.AddComponent<AnimalMoveBehaviour>();
        walk._initialOrientation = InitialOrientation::Random;
        walk._flipOnCollisionForward = herd.TurnsAtObstacles;
        walk._raycastLenght = 0.9f;
        if (herd.Roam > 0) {
            walk._moveBetweenPoints = true;
            walk._range = {-herd.Roam, herd.Roam};
        }
        if (herd.IgnoresMagnet) {
            point.AddComponent<MagneticIgnoreController>();
        }
        if (herd.Fireproof) {
            point.AddComponent<DisablerTemperatureController>();
        }
    }
}

void AddFinishLine(Node& spawns, float x, float ground = 0) {
    Node& point = spawns.AddChild("FinishLine");
    point.SetLocalPosition({x, ground + 0.7f});
    point.AddComponent<SpawnPoint>()._objectToSpawn = Entry("finish_line");
}

/// An arrow over the finish line that points down at it.
void AddArrow(Node& root, Vec2 at) {
    Node& arrow = root.AddChild("CowArrow");
    arrow.SetLocalPosition(at);
    arrow.SetRotation(90);
    auto& pointer = arrow.AddComponent<CowArrow>();
    Node& first = arrow.AddChild("First");
    Node& second = arrow.AddChild("Second");
    pointer._renderer1 = first.AddComponent<SpriteRenderer>();
    pointer._renderer2 = second.AddComponent<SpriteRenderer>();
    pointer._sprites = {Sprite::Load("scenarios/arrow_a"), Sprite::Load("scenarios/arrow_b")};
    pointer._renderer1->SetSprite(pointer._sprites[0]);
    pointer._renderer2->SetSprite(pointer._sprites[1]);
    pointer._renderer1->SortingOrder = 50;
    pointer._renderer2->SortingOrder = 50;
}

struct CowLevel {
    std::string Id;
    std::string Name;
    std::string Scenery;
    std::vector<Vec2> Relief;
    std::function<void(Node& root, Node& scenario, Node& spawns)> Build;
};

/// The level's ground, its scenario and its spawn points; `level.Build` adds the goals and the animals.
void BuildLevel(Node& root, const CowLevel& level) {
    BuildTerrain(root, root.AddComponent<LocationUfoModEnvironment>(), level.Relief);
    Node& scenario = root.AddChild("Scenario");
    auto& ufo = scenario.AddComponent<UfoScenario>();
    scenario.AddComponent<UfoScenarioProgress>();
    Node& spawns = scenario.AddChild("Spawns");
    ufo._spawner = spawns.AddComponent<UfoModSpawner>();
    ufo._environmentScenario = scenario.AddComponent<EnvironmentScenario>();
    ufo._ufo = Entry("saucer");
    ufo._spawnPosition = {0, 3.2f};
    level.Build(root, scenario, spawns);
}

CollectObjectTrackableConditionSetting Collect(const std::string& id, int count, BonusCollectionType how) {
    return {.TargetCollectedObjectsCount = count, .DataContainer = Entry(id), .TargetCollectionType = how};
}

std::vector<CowLevel> ListLevels() {
    return {
        // Three cows and no hurry: the magnetic ray alone, to learn to fly and lift.
        {.Id = "cow-meadow",
         .Name = "First Grazing",
         .Scenery = "meadow",
         .Build =
             [](Node&, Node& scenario, Node& spawns) {
                 auto& ufo = scenario.RequireComponent<UfoScenario>();
                 ufo._isLaserAvailable = false;
                 auto& progress = scenario.RequireComponent<UfoScenarioProgress>();
                 progress._collectedWinTracableCoditionsSettings = {
                     Collect("cow", 3, BonusCollectionType::UfoMagneticRay)};
                 AddSpawns(spawns, {.Animal = "cow", .Xs = {-5, 3.5f, 8}});
             }},
        // Carry cows over the hills into the pen: the cargo saucer's magnetic ray holds what it lifts and lets it fall
        // when the stick lets go. The laser is there to tempt, and burning the chickens loses.
        {.Id = "cow-hills",
         .Name = "Over the Hills",
         .Scenery = "meadow",
         .Relief = {{-14, 0}, {-10, 0.9f}, {-7, 0.9f}, {-4, 0}, {3, 0}, {5, 2.2f}, {7, 2.2f}, {9, 0}},
         .Build =
             [](Node& root, Node& scenario, Node& spawns) {
                 auto& ufo = scenario.RequireComponent<UfoScenario>();
                 ufo._ufo = Entry("cargo_saucer");
                 ufo._isCarrierEnabled = true;
                 scenario.RequireComponent<EnvironmentScenario>()._isRandomWeather = true;
                 auto& progress = scenario.RequireComponent<UfoScenarioProgress>();
                 progress._collectedWinTracableCoditionsSettings = {Collect("cow", 3, BonusCollectionType::FinishLine)};
                 progress._deathLoseTrackableSettings = {
                     {.Icon = Sprite::Load("animals/chicken_walk_1"),
                      .DataContainer = Entry("chicken"),
                      .TargetDeathDamageType = DeathData::EverythingReason | DamageType::Burned,
                      .TargetDestroyedObjectsCount = 3}};
                 AddSpawns(
                     spawns,
                     {.Animal = "cow", .Xs = {-8.5f, -2}, .Roam = 1.5f, .Infinite = true, .TurnsAtObstacles = false},
                     1.5f);
                 AddSpawns(spawns, {.Animal = "chicken", .Xs = {-5.5f, 1, 2.3f}, .Roam = 0.7f}, 1.7f);
                 // On the hilltop, in sight from the start on every screen and clear of the right stick.
                 AddFinishLine(spawns, 5.3f, 2.2f);
                 AddArrow(root, {5.8f, 4.5f});
             }},
        // A minute at night: lift five cows before dawn. The chickens slip the magnet, and the cows do not burn.
        {.Id = "cow-farm",
         .Name = "Night at the Farm",
         .Scenery = "city",
         .Build =
             [](Node& root, Node& scenario, Node& spawns) {
                 auto& environment = scenario.RequireComponent<EnvironmentScenario>();
                 environment._isLightColor = true;
                 environment._isLightIntensity = true;
                 auto& progress = scenario.RequireComponent<UfoScenarioProgress>();
                 progress._collectedWinTracableCoditionsSettings = {
                     Collect("cow", 5, BonusCollectionType::UfoMagneticRay)};
                 progress._timerLoseSecondsConditions = 60;
                 AddSpawns(spawns, {.Animal = "cow", .Xs = {-12, -7, -1, 5, 11}, .Roam = 2, .Fireproof = true});
                 AddSpawns(spawns, {.Animal = "chicken", .Xs = {-4, 2, 8}, .Roam = 1, .IgnoresMagnet = true});
                 Node& lamp = root.AddChild("Lamp");
                 lamp.SetLocalPosition({0, 6});
                 lamp.AddComponent<SpriteRenderer>().SetSprite(Sprite::Load("effects/soft_dot"));
                 auto& pulse = lamp.AddComponent<BounceAnimation>();
                 pulse._targetScale = {1.6f, 1.6f, 1};
                 auto& glow = lamp.AddComponent<PointLight>();
                 glow.Color = Color::FromHex(0x7CC4E8);
                 pulse._light2d = glow;
             }},
    };
}

}  // namespace

std::shared_ptr<ScenarioDataLibrary> CowLevels() {
    return Once([] {
        std::vector<level_kit::Sheet> sheets;
        for (const CowLevel& level : ListLevels()) {
            sheets.push_back({.Id = level.Id,
                              .Name = level.Name,
                              .Scenery = level.Scenery,
                              .SceneName = CowScenarioSceneName,
                              .CameraStartPosition = {0, StartZoom / 2},
                              .CameraStartZoom = StartZoom,
                              .Build = [level](Node& root) { BuildLevel(root, level); }});
        }
        return level_kit::MakeLibrary(ScenarioType::Cow, sheets);
    });
}

}  // namespace plonx
