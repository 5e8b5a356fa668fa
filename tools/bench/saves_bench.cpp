#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/render/rendering.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/service/save_service.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {
namespace {

constexpr float HistorySeconds = 60;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// A row of characters with a wound in every bone, and as many props as asked for between each and the next.
void Populate(Player& player, int ragdolls, int propsEach) {
    constexpr float Spacing = 1.2f;
    constexpr float Wound = 12;
    Log::SetThreshold(LogLevel::Warning);
    GameShortcuts game(player);
    game.FinishStarting();
    for (int i = 0; i < ragdolls; ++i) {
        const float x = static_cast<float>(i - (ragdolls / 2)) * Spacing;
        const Node& ragdoll = game.Spawn("human_ragdoll", {x, 0.4f}).GetNode();
        for (auto* bone : ragdoll.GetComponentsInChildren<RagdollHealthControllerPart>()) {
            bone->Damage(bone->GetNode().Position(), Wound, DamageType::Shoot, false, {});
        }
        for (int level = 0; level < propsEach; ++level) {
            game.Spawn("crate", {x + (Spacing / 2), 0.2f + (0.4f * static_cast<float>(level))});
        }
    }
    player.Wait(1);
}

/// Runs frames, each with its draw list, for as long as the condition holds. Gives the mean time of one.
double MeanFrame(Player& player, const std::function<bool()>& goesOn) {
    int frames = 0;
    const double total = MillisecondsOf([&] {
        for (; goesOn(); ++frames) {
            player.RunFrames(1);
            Rendering::Get().BuildFrame();
        }
    });
    return total / frames;
}

/// Fills the history with N wounded characters, and rewinds all of it.
void Rewind(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Player player;
        Populate(player, static_cast<int>(state.range(0)), 0);
        auto& rewind = GameShortcuts::Service<RewindService>();

        const double end = Time::UnscaledNow() + HistorySeconds;
        // The first autosave falls in the last second, and is no part of an ordinary frame.
        const double playing = MeanFrame(player, [end] { return Time::UnscaledNow() < end - 2; });
        player.Wait(2);
        const double heapWithHistory = HeapMegabytes();

        rewind.StartRewindingData();
        const double rewinding = MeanFrame(player, [&rewind] { return rewind.IsRewindingData(); });
        state.counters["history_mb"] = heapWithHistory - HeapMegabytes();
        state.counters["playing_ms"] = playing;
        state.counters["rewind_ratio"] = rewinding / playing;
    }
}
BENCHMARK(Rewind)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

/// Saves N wounded characters and twice as many props to the disk, and loads them in their own place.
void SaveLoad(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Player player;
        Populate(player, static_cast<int>(state.range(0)), 2);
        Time::SetScale(0);
        auto& service = GameShortcuts::Service<SaveService>();
        auto& saves = GameShortcuts::Service<SaveRegister>();

        state.counters["save_ms"] =
            MillisecondsOf([&] { player.Await(service.SaveToSaveFile("Crowd", Texture::Create(320, 240), false)); });
        state.counters["load_ms"] =
            MillisecondsOf([&] { player.Await(service.LoadFromSaveFile(saves.MetaDataList().at(0), &saves, true)); });
        state.counters["file_mb"] =
            static_cast<double>(std::filesystem::file_size(saves.SaveFolderFullDirectory() / "Crowd.sd")) / (1 << 20);
    }
}
BENCHMARK(SaveLoad)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace plonx
