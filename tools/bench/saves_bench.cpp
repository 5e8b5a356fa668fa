#include "bench_game.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "game/objects/object_controller.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/service/auto_save_service.h"
#include "game/saves/service/save_service.h"
#include "game/saves/service/screenshot_service.h"
#include "support/heap.h"

namespace plonx {
namespace {

constexpr float HistorySeconds = 60;
constexpr double Megabyte = 1 << 20;

/// Fills the history with N wounded characters, and rewinds all of it.
void Rewind(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        bench.SpawnWounded(static_cast<int>(state.range(0)), 0);
        auto& rewind = GameShortcuts::Service<RewindService>();
        rewind.TrackedDataList.clear();

        const FrameCosts playing = bench.Play(HistorySeconds);
        // Measured against what the rewind leaves, since the first autosave also sets up the graphics device.
        const std::int64_t heapWithHistory = LiveHeapBytes();

        rewind.StartRewindingData();
        const FrameCosts rewinding = bench.PlayWhile([&rewind] { return rewind.IsRewindingData(); });
        state.counters["history_mb"] = static_cast<double>(heapWithHistory - LiveHeapBytes()) / Megabyte;
        state.counters["rewind_ratio"] = rewinding.Mean() / playing.Mean();
        state.counters["frame_p99_ms"] = rewinding.Percentile(0.99);
    }
}
BENCHMARK(Rewind)->Arg(20)->Apply(RunsOnce);

/// Saves N wounded characters and twice as many props to the disk, and loads them in their own place.
void SaveLoad(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        bench.SpawnWounded(static_cast<int>(state.range(0)), 2);
        auto& service = GameShortcuts::Service<SaveService>();
        auto& saves = GameShortcuts::Service<SaveRegister>();

        state.counters["save_ms"] = ProcessMilliseconds(
            [&] { bench.Game.Await(service.SaveToSaveFile("Crowd", Texture::Create(320, 240), false)); });
        state.counters["load_ms"] = ProcessMilliseconds(
            [&] { bench.Game.Await(service.LoadFromSaveFile(saves.MetaDataList().at(0), &saves, true)); });
        state.counters["file_mb"] =
            static_cast<double>(std::filesystem::file_size(saves.SaveFolderFullDirectory() / "Crowd.sd")) / Megabyte;
    }
}
BENCHMARK(SaveLoad)->Arg(10)->Arg(50)->Apply(RunsOnce);

/// Destroys N wounded characters and twice as many props in one frame, as a load over them or leaving their location
/// does: by then, what the load has read has pushed them out of the cache, which a read of as much memory stands for.
void DestroyCrowd(benchmark::State& state) {
    constexpr std::size_t PushedOut = 64 << 20;
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        bench.SpawnWounded(static_cast<int>(state.range(0)), 2);
        std::vector<Node*> roots;
        for (const ObjectController* object : Scenes::FindComponents<ObjectController>(Inactive::Include)) {
            if (std::ranges::find(roots, &object->GetNode().Root()) == roots.end()) {
                roots.push_back(&object->GetNode().Root());
            }
        }
        std::vector<std::byte> elsewhere(PushedOut, std::byte{1});
        benchmark::DoNotOptimize(elsewhere.data());

        std::ranges::for_each(roots, &Node::Destroy);
        state.counters["destroy_ms"] = ThreadMilliseconds([&] { bench.Game.RunFrames(1); });
        state.counters["objects"] = static_cast<double>(roots.size());
    }
}
BENCHMARK(DestroyCrowd)->Arg(50)->Apply(RunsOnce);

/// The longest frame from the start of an autosave of N wounded characters and twice as many props to its files being
/// on the disk. The frame that starts it counts from the call on.
void Autosave(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        bench.SpawnWounded(static_cast<int>(state.range(0)), 2);
        auto& autosave = GameShortcuts::Service<AutoSaveService>();
        // In a window the graphics device is there already: only its first picture sets it up.
        GameShortcuts::Service<ScreenshotService>().TakeScreenshot(AutoSaveService::ScreenshotWidth,
                                                                   AutoSaveService::ScreenshotHeight);
        const std::string slot = AutoSaveService::GetCurrentAutoSaveName();

        FrameCosts frames;
        Task<> saving;
        frames.Milliseconds.push_back(ThreadMilliseconds([&] {
            saving = autosave.ProcessAutoSaving();
            bench.Game.RunFrames(1);
            Rendering::Get().BuildFrame();
        }));
        const FrameCosts rest = bench.PlayWhile([&saving] { return saving.IsRunning(); });
        frames.Milliseconds.insert(frames.Milliseconds.end(), rest.Milliseconds.begin(), rest.Milliseconds.end());

        const auto& saves = GameShortcuts::Service<SaveRegister>();
        if (std::ranges::find(saves.MetaDataList(), slot, &SaveMeta::Name) == saves.MetaDataList().end()) {
            state.SkipWithError("The autosave did not land");
            return;
        }
        state.counters["frame_max_ms"] = frames.Percentile(1);
        state.counters["frames"] = static_cast<double>(frames.Milliseconds.size());
    }
}
BENCHMARK(Autosave)->Arg(50)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
