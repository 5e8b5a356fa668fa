#include "bench_game.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/syringes/syring_effects.h"
#include "game/ragdolls/syringes/syringe_controller.h"

namespace plonx {
namespace {

constexpr float Spacing = 0.6f;
/// Longer than the last bone takes to swell.
constexpr float SwellingSeconds = 3.5f;

/// N characters reached by one spray of the exploder, which gives each of them a dose for every bone of theirs that
/// the spray meets, and the frames while their bones swell.
void Exploder(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        const int count = static_cast<int>(state.range(0));
        std::vector<Ref<RagdollController>> ragdolls;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * Spacing;
            ragdolls.emplace_back(*bench.SpawnRagdoll({x, 0}).As<RagdollController>());
        }
        Node& syringe = bench.Shortcuts.Spawn("syringe_exploder", {0, 3}).GetNode();
        BenchGame::Show(static_cast<float>(count + 1) * Spacing);
        bench.Play(0.5f);

        auto& exploder = *syringe.GetComponentInChildren<ExploderSyringEffect>();
        for (const Ref<RagdollController>& ragdoll : ragdolls) {
            for (const auto& [type, bone] : ragdoll->_balancerRoot->BoneControllers()) {
                ApplySyringeEffect(exploder, bone->GetNode().RequireComponent<Collider>());
            }
        }
        const FrameCosts swelling = bench.Play(SwellingSeconds);
        state.counters["frame_p99_ms"] = swelling.Percentile(0.99);
        state.counters["frame_mean_ms"] = swelling.Mean();
    }
}
BENCHMARK(Exploder)->Arg(20)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
