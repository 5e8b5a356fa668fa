/*
 * Compares the frame cost of cows managed by scenario spawn points with that of the same cows
 * spawned directly. Both variants use the same positions, the first thirty cows walking and the
 * last four standing, so the difference in frame times comes from the points and their behaviours.
 */
#include "authored/catalogue/catalogue.h"
#include "bench_game.h"
#include "engine/scene/scene.h"
#include "game/content/animals/animal.h"
#include "game/objects/object_controller.h"
#include "game/scenarios/props/scenario_props.h"

namespace plonx {
namespace {

constexpr float PlaySeconds = 10;
constexpr int Walkers = 30;
constexpr int InfinitePoints = 4;
constexpr float Spacing = 1.4f;

// Needed just for the variant without points; with them, the move behaviour on the point is what
// drives the cow.
void StartMoving(ObjectController& animal) {
    for (IAnimalController* controller : animal.Keeper()->GetAllComponentsOfType<IAnimalController>(false).ToVector()) {
        controller->PlayAnimation(Animations::Walk);
    }
}

/// Walking cows put in by scenario spawn points, which keep them between borders and turn them at what is ahead, and
/// infinite spawn points whose cows stand; against the same cows walking by themselves, with no spawn points.
void ScenarioSpawns(benchmark::State& state) {
    const bool withPoints = state.range(0) != 0;
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        Node& spawns = Scenes::Active().AddRoot("Spawns");
        for (int i = 0; i < Walkers + InfinitePoints; ++i) {
            // The row runs from x = -20 to 33 * 1.4 - 20 = 26.2.
            const Vec2 at{(static_cast<float>(i) * Spacing) - 20, 0.4f};
            if (!withPoints) {
                ObjectController& cow = bench.Shortcuts.Spawn("cow", at);
                if (i < Walkers) {
                    StartMoving(cow);
                }
                continue;
            }
            Node& point = spawns.AddChild("Point", at);
            auto& spawn = point.AddComponent<SpawnPoint>();
            spawn._objectToSpawn = CatalogueEntry("cow");
            spawn._infinitySpawn = i >= Walkers;
            if (i < Walkers) {
                auto& walk = point.AddComponent<AnimalMoveBehaviour>();
                walk._moveBetweenPoints = true;
                // The stretch is 1.2 wide, less than the 1.4 between points, which leaves
                // neighbouring walkers a gap.
                walk._range = {-0.6f, 0.6f};
                walk._flipOnCollisionForward = true;
                walk._raycastLenght = 0.9f;
            }
            // Comes after the components are added and their fields set, and before Spawn, so that
            // they have their services when the cow is made.
            Scenes::Active().Services().Inject(point);
            spawn.Spawn();
        }
        // 34 places of 1.4 and a margin of 4 make a view 51.6 wide.
        BenchGame::Show((Walkers + InfinitePoints) * Spacing + 4);
        const FrameCosts frames = bench.Play(PlaySeconds);
        state.counters["frame_ms"] = frames.Mean();
        state.counters["frame_p99_ms"] = frames.Percentile(0.99);
    }
}
BENCHMARK(ScenarioSpawns)->ArgName("points")->Arg(0)->Arg(1)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
