#include "bench_game.h"
#include "engine/core/cpu_time.h"
#include "engine/core/frame.h"
#include "engine/render/rendering.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/object_controller.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

/// Draws and times every frame while it exists, whoever runs them.
class FrameWatch final : public Object {
public:
    FrameWatch() { Frame::On(Phase::End).Subscribe(this, &FrameWatch::EndFrame); }

    double LongestMilliseconds() const { return _longest * 1000; }

private:
    void EndFrame() {
        Rendering::Get().BuildFrame();
        const double start = std::exchange(_frameStart, ThreadCpuSeconds());
        _longest = std::max(_longest, _frameStart - start);
    }

    double _frameStart = ThreadCpuSeconds();
    double _longest = 0;
};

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
        HudPlayer hud(bench.Game);
        bench.Play(0.5f);
        const auto measure = [&](const std::string& counter, const std::function<void()>& deed) {
            const FrameWatch watch;
            deed();
            bench.Game.Wait(0.5f);
            state.counters[counter] = watch.LongestMilliseconds();
        };

        Ref<ObjectController> ragdoll;
        measure("library_ms", [&] { hud.OpenGroup(ObjectGroup::Construction); });
        measure("ragdoll_ms", [&] { ragdoll = bench.SpawnRagdoll({2, 0}); });
        measure("menu_ms", [&] { hud.Select(*ragdoll); });
        measure("shot_ms", [&] {
            const Node& rifle = bench.Shortcuts.Spawn("rifle", {1, 0.5f}).GetNode();
            rifle.GetComponentInChildren<WeaponController>()->ChangeActivatedState(true);
        });
        measure("explosion_ms", [&] {
            const Node& bomb = bench.Shortcuts.Spawn("bomb", {2.5f, 0.2f}).GetNode();
            bomb.GetComponentInChildren<AbstractHealthController>()->ForceDestroy({});
        });
    }
}
BENCHMARK(Hitches)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
