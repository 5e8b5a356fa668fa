#include "bench_game.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/object_controller.h"

namespace plonx {
namespace {

/// From nothing to the default location, through the consent popup. Only the first game of a process reads the art.
void Start(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<BenchGame> bench;
        state.counters["start_ms"] = ProcessMilliseconds([&] { bench.emplace(); });
    }
}
BENCHMARK(Start)->Apply(RunsOnce);

/// The longest frame that each of these causes when it happens for the first time.
void Hitches(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        bench.Play(0.5f);
        const auto measure = [&](const std::string& counter, const std::function<void()>& deed) {
            const double own = ThreadMilliseconds(deed);
            FrameCosts frames = bench.Play(0.5f);
            frames.Milliseconds.front() += own;
            state.counters[counter] = frames.Percentile(1);
        };

        measure("ragdoll_ms", [&] { bench.SpawnRagdoll({1, 0}); });
        measure("next_ragdoll_ms", [&] { bench.SpawnRagdoll({2, 0}); });
        measure("shot_ms", [&] {
            const Node& rifle = bench.Shortcuts.Spawn("rifle", {0, 0.5f}).GetNode();
            rifle.GetComponentInChildren<WeaponController>()->ChangeActivatedState(true);
        });
        measure("explosion_ms", [&] {
            const Node& bomb = bench.Shortcuts.Spawn("bomb", {1.5f, 0.2f}).GetNode();
            bomb.GetComponentInChildren<AbstractHealthController>()->ForceDestroy({});
        });
    }
}
BENCHMARK(Hitches)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
