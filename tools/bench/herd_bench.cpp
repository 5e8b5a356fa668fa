#include "bench_game.h"
#include "engine/physics/body.h"
#include "engine/physics/solver_time.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/content/animals/animal.h"
#include "game/content/props/jumping_prop.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/object_controller.h"
#include "game/scenarios/scenario_daily_reward_service.h"

namespace plonx {
namespace {

constexpr float PlaySeconds = 10;
constexpr float WalkerSpacing = 1.4f;
constexpr float FlyerSpacing = 1.2f;
constexpr float CrateSpacing = 0.45f;

/// A profile on which the saucer's magnetic ray alone is unlocked.
ScenarioDailyRewardService MagneticRayUnlocked() {
    ScenarioDailyRewardService rewards;
    rewards.IsMagneticUfoUnlocked = true;
    return rewards;
}

void StartMoving(ObjectController& animal) {
    for (IAnimalController* controller : animal.Keeper()->GetAllComponentsOfType<IAnimalController>(false).ToVector()) {
        controller->PlayAnimation(Animations::Walk);
    }
}

/// A block of crates, column by column from its lower left corner.
void StackCrates(BenchGame& bench, Vec2 corner, int count, int rows) {
    for (int i = 0; i < count; ++i) {
        bench.Shortcuts.Spawn("crate", corner + Vec2(i / rows, i % rows) * CrateSpacing);
    }
}

/// From the left: N walking cows, N/5 birds flying the same way, a tornado among N/2 crates, and the saucer's
/// magnetic ray over N/4 more.
/// Returns the width of the scene, and gives the tornado.
float Gather(BenchGame& bench, int animals, ScenarioDailyRewardService& rewards, Ref<TornadoController>& wind) {
    float x = 0;
    for (int i = 0; i < animals; ++i) {
        StartMoving(bench.Shortcuts.Spawn("cow", {x += WalkerSpacing, 0.4f}));
    }
    for (int i = 0; i < animals / 5; ++i) {
        StartMoving(bench.Shortcuts.Spawn("bird", {x += FlyerSpacing, 2}));
    }

    // The funnel grows with the crowd, so that it holds all of its crates.
    const int caught = animals / 2;
    const float size = std::max(1.0f, std::sqrt(static_cast<float>(caught) / 12));
    ObjectController& tornado = bench.Shortcuts.Spawn("tornado", {x += 2 + size, 1.75f * size});
    tornado.FindSibling<ObjectScaleController>()->SetScaleMultiplier({size, size, 1});
    wind = tornado.GetNode().GetComponentInChildren<TornadoController>();
    const int rows = std::max(1, static_cast<int>(2.5f * size / CrateSpacing));
    StackCrates(bench, {x - 0.7f * size, 0.5f}, caught, rows);
    x += 2 + size;

    const int held = animals / 4;
    StackCrates(bench, {x, 0.3f}, held, 2);
    Scenes::Active().Services().BindInstance<IDailyRewardService>(rewards);
    ObjectController& saucer = bench.Shortcuts.Spawn("saucer", {x + held / 4.0f * CrateSpacing, 3});
    bench.PlayWhile([frames = 2]() mutable { return frames-- > 0; });
    auto* ufo = saucer.FindSibling<UfoController>();
    ufo->SetCurrentRayType(UfoController::RayType::Magnetic);
    ufo->SetIsShooting(true);
    return x + held * CrateSpacing;
}

/// N walking and N/5 flying animals, a tornado holding N/2 crates and the magnetic ray on N/4 more, all in view.
void Herd(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        ScenarioDailyRewardService rewards = MagneticRayUnlocked();
        Ref<TornadoController> wind;
        const float width = Gather(bench, static_cast<int>(state.range(0)), rewards, wind);
        BenchGame::Show(width + 4);
        const double solvedBefore = SolverCpuSeconds();
        // Once the funnel has drawn its crates in, and before it lets any go.
        constexpr float Caught = 2;
        FrameCosts frames = bench.Play(Caught);
        state.counters["caught"] = static_cast<double>(wind ? wind->CaughtCount() : 0);
        const FrameCosts rest = bench.Play(PlaySeconds - Caught);
        frames.Milliseconds.insert(frames.Milliseconds.end(), rest.Milliseconds.begin(), rest.Milliseconds.end());
        frames.DrawCalls = std::max(frames.DrawCalls, rest.DrawCalls);
        const double step = (SolverCpuSeconds() - solvedBefore) * 1000;
        state.counters["step_ms"] = step / PlaySeconds;
        state.counters["rest_ms"] = (frames.Total() - step) / PlaySeconds;
        state.counters["frame_p99_ms"] = frames.Percentile(0.99);
    }
}
BENCHMARK(Herd)->Arg(25)->Arg(100)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
