#include "bench_game.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {
namespace {

constexpr int Rounds = 200;

/// The questions that a library of every object asks of the locks when an unlock refreshes it: one for each entry, by
/// the game's own service over its shipped packs.
void LockQuestions(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        auto& locks = Scenes::Persistent().Services().Resolve<ObjectLockService>();
        std::vector<const ObjectData*> objects;
        for (const ObjectsDataLibraryPtr& library : GameShortcuts::Service<ObjectsDataLibraries>().DataLibrariesList) {
            for (const ObjectDataContainerPtr& entry : library->GetAllData()) {
                if (entry->ObjectData) {
                    objects.push_back(entry->ObjectData.get());
                }
            }
        }
        int locked = 0;
        const double total = ThreadMilliseconds([&] {
            for (int round = 0; round < Rounds; ++round) {
                for (const ObjectData* object : objects) {
                    ItemLockType lockType = ItemLockType::None;
                    locked += locks.IsItemUnlocked(*object, lockType) ? 0 : 1;
                }
            }
        });
        benchmark::DoNotOptimize(locked);
        state.counters["objects"] = static_cast<double>(objects.size());
        state.counters["library_ms"] = total / Rounds;
    }
}
BENCHMARK(LockQuestions)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
