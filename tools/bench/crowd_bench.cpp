#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "bare_world.h"
#include "bench_game.h"
#include "engine/core/cpu_time.h"
#include "engine/core/runtime.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/solver_time.h"
#include "engine/platform/screen_recorder.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"

namespace plonx {
namespace {

constexpr float PlaySeconds = 10;
constexpr float StandingSpacing = 0.6f;
constexpr float PropSpacing = 0.6f;
constexpr int PropsInAStack = 4;
constexpr int HeapLayers = 4;
constexpr float HeapSpacing = 0.35f;
constexpr float HeapLayerHeight = 0.9f;
/// Between the heap and those who stand or are stacked beside it.
constexpr float Clearance = 1.5f;

/// The place of an item in a grid that is filled column by column.
Vec2 CellOf(int index, int rows) {
    return Vec2(index / rows, index % rows);
}

/// Drops the dead on each other around x = 0, and gives half of the width that they are dropped over.
float HeapUpDead(BenchGame& bench, int count) {
    const float reach = CellOf(count - 1, HeapLayers).x * HeapSpacing / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2 feet = CellOf(i, HeapLayers) * Vec2{HeapSpacing, HeapLayerHeight} - Vec2{reach, 0};
        bench.SpawnRagdoll(feet).GetNode().GetComponentInChildren<RagdollHealthController>()->ForceDestroy({});
    }
    return reach;
}

/// Fixes a rifle in the air, and has it fire down into the heap for good.
void OpenFire(BenchGame& bench) {
    Node& rifle = bench.Shortcuts.Spawn("rifle", {-1.5f, 2}).GetNode();
    rifle.SetRotation(-50);
    rifle.GetComponentInChildren<Body>()->SetConstraints(BodyConstraints::FreezeAll);
    rifle.GetComponentInChildren<WeaponController>()->ChangeActivatedState(true);
}

/// From the left: twice as many props as characters, a heap of half of the characters, and the rest standing.
void Gather(BenchGame& bench, int ragdolls) {
    const int living = ragdolls / 2;
    const float margin = HeapUpDead(bench, ragdolls - living) + Clearance;
    for (int i = 0; i < living; ++i) {
        bench.SpawnRagdoll({margin + static_cast<float>(i) * StandingSpacing, 0});
    }
    for (int i = 0; i < 2 * ragdolls; ++i) {
        const Vec2 offset = (CellOf(i, PropsInAStack) + 0.5f) * PropSpacing;
        bench.SpawnProp({-margin - offset.x, offset.y});
    }
    OpenFire(bench);
    BenchGame::Show(2 * (margin + static_cast<float>(living + 1) * StandingSpacing));
}

/// N characters and 2N props, all in view, while a gun fires and the rewind history is recorded.
void Crowd(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        Gather(bench, static_cast<int>(state.range(0)));
        // Everything starts in this frame, which in play would be spread over as many spawns.
        bench.PlayWhile([isFirst = true]() mutable { return std::exchange(isFirst, false); });

        const double solvedBefore = SolverCpuSeconds();
        const FrameCosts frames = bench.Play(PlaySeconds);
        const double step = (SolverCpuSeconds() - solvedBefore) * 1000;
        state.counters["step_ms"] = step / PlaySeconds;
        state.counters["rest_ms"] = (frames.Total() - step) / PlaySeconds;
        state.counters["overhead"] = frames.Total() / step;
        state.counters["draw_ms"] = frames.DrawingMilliseconds / PlaySeconds;
        state.counters["draw_calls"] = static_cast<double>(frames.DrawCalls);
        state.counters["frame_p99_ms"] = frames.Percentile(0.99);
    }
}
BENCHMARK(Crowd)->Arg(25)->Arg(50)->Arg(100)->Apply(RunsOnce);

constexpr float RecordSeconds = 20;

/// Plays `Crowd/25` at the wall clock's pace, since the encoder keeps up with real time or drops frames, recording the
/// screen or not. Each frame is drawn and shown, and its cost includes the recorder's read-back of the shown frame.
FrameCosts PlayCrowdInRealTime(int width, int height, engine::ScreenRecorder* recorder) {
    BenchGame bench;
    Screen::SetSize(width, height);
    Gather(bench, 25);
    bench.PlayWhile([isFirst = true]() mutable { return std::exchange(isFirst, false); });
    if (recorder != nullptr) {
        recorder->SetVideoSize({width, height});
        recorder->SetBitRate(RecordingBitRate(width, height, 30, 4, 0.15f));
        if (!recorder->StartRecording()) {
            throw std::runtime_error("The recording did not start");
        }
    }
    FrameCosts costs;
    const auto start = std::chrono::steady_clock::now();
    const int frames = RoundToInt(RecordSeconds / Runtime::DefaultFrameTime);
    for (int frame = 0; frame < frames; ++frame) {
        costs.Milliseconds.push_back(ThreadMilliseconds([&] {
            bench.Game.RunFrames(1);
            if (recorder != nullptr) {
                recorder->OfferFrame();
            }
            // Shown as the game shows it, so that the recorder reads the drawn frame.
            const DrawList& frame = Rendering::Get().BuildFrame();
            costs.DrawCalls = std::max(costs.DrawCalls, frame.DrawCalls());
            engine::GraphicsDevice::Current().Present(frame, {0, 0, width, height});
        }));
        std::this_thread::sleep_until(start + std::chrono::duration<double>((frame + 1) * Runtime::DefaultFrameTime));
    }
    return costs;
}

/// 20 s of `Crowd/25` recorded at 30 frames a second, against the same not recording.
void Record(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    for ([[maybe_unused]] auto iteration : state) {
        const FrameCosts plain = PlayCrowdInRealTime(width, height, nullptr);
        engine::ScreenRecorder recorder;
        recorder.SetStoredFolderName("bench");
        recorder.SetVideoName("Record");
        recorder.SetFrameRate(30);
        const FrameCosts recorded = PlayCrowdInRealTime(width, height, &recorder);
        const std::filesystem::path video = recorder.StopRecording();
        state.counters["frames_dropped"] = static_cast<double>(recorder.FramesDropped());
        state.counters["frame_p99_ms"] = recorded.Percentile(0.99);
        state.counters["frame_p99_plain_ms"] = plain.Percentile(0.99);
        state.counters["encoder_realtime"] = recorder.RealTimeFactor();
        state.counters["written"] = video.empty() ? 0 : 1;
        std::error_code ignored;
        std::filesystem::remove(video, ignored);
    }
}
BENCHMARK(Record)->Args({1280, 720})->Args({1920, 1080})->Apply(RunsOnce);

/// Box2D's step alone, on a bare copy of the bodies, fixtures and joints of the scene of `Crowd/N` as it starts: the
/// floor under the game's cost. Then the game plays the same scene, and `game_over_floor` is how many times the floor
/// its whole frames cost for each second of play.
void Step(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        Gather(bench, static_cast<int>(state.range(0)));
        bench.PlayWhile([isFirst = true]() mutable { return std::exchange(isFirst, false); });

        const SolverSettings& solver = PhysicsWorld::Get().Solver;
        const int steps = RoundToInt(PlaySeconds / Time::DefaultFixedStep);
        double bareMilliseconds = 0;
        {
            BareWorld bare(PhysicsWorld::Get().Box);
            bareMilliseconds = ThreadMilliseconds([&] {
                for (int i = 0; i < steps; ++i) {
                    bare.Box().Step(Time::DefaultFixedStep, solver.VelocityIterations, solver.PositionIterations);
                }
            });
        }
        const double game = bench.Play(PlaySeconds).Total() / PlaySeconds;
        const double floor = bareMilliseconds / PlaySeconds;
        state.counters["floor_ms"] = floor;
        state.counters["game_ms"] = game;
        state.counters["game_over_floor"] = game / floor;
    }
}
BENCHMARK(Step)->Arg(100)->Apply(RunsOnce);

/// Places N props in rows, none touching another. What they leave for the next frame and step is counted too.
void Spawn(benchmark::State& state) {
    constexpr int Rows = 25;
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        // The first of each kind loads its picture and builds its prototype.
        for (int i = 0; i < Rows; ++i) {
            bench.SpawnProp({static_cast<float>(i) * PropSpacing, 0.5f}).GetNode().Destroy();
        }
        bench.Play(0.1f);

        const Vec2 corner{-CellOf(count, Rows).x * PropSpacing / 2, PropSpacing};
        const double milliseconds = ThreadMilliseconds([&] {
            for (int i = 0; i < count; ++i) {
                bench.SpawnProp(corner + CellOf(i, Rows) * PropSpacing);
            }
            bench.Play(Time::DefaultFixedStep);
        });
        state.counters["us_each"] = milliseconds * 1000 / count;
    }
}
BENCHMARK(Spawn)->Arg(100)->Arg(2000)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
