/*
 * Sets up scenes in the running game and measures the processor time of its frames. The spawning
 * methods fill the location, `Show` fits the camera to it, and `Play` and `PlayWhile` run frames
 * and gather their costs into a `FrameCosts`. Time is read from processor clocks, so waiting is
 * not counted.
 */
#include "bench_game.h"

#include <algorithm>
#include <numeric>

#include "engine/core/cpu_time.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"

namespace plonx {
namespace {

constexpr std::array PropKinds{"crate", "ball", "barrel", "brick", "chair"};
// How far above its feet a character's spawn point lies.
constexpr float HipHeight = 0.4f;

// The clock gives seconds: from 1.250 to 1.256 makes 6 ms.
double MillisecondsOn(double (*clock)(), const std::function<void()>& work) {
    const double start = clock();
    work();
    return (clock() - start) * 1000;
}

}  // namespace

double ThreadMilliseconds(const std::function<void()>& work) {
    return MillisecondsOn(ThreadCpuSeconds, work);
}

double ProcessMilliseconds(const std::function<void()>& work) {
    return MillisecondsOn(ProcessCpuSeconds, work);
}

void RunsOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

double FrameCosts::Total() const {
    return std::reduce(Milliseconds.begin(), Milliseconds.end());
}

// Sorts a copy, since `Milliseconds` stays in frame order. The position is rounded down: of 600
// frames, 0.99 gives index 593. The share runs from 0 to 1, and there must be at least one frame.
double FrameCosts::Percentile(double share) const {
    std::vector<double> sorted = Milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

BenchGame::BenchGame() {
    Shortcuts.FinishStarting();
}

ObjectController& BenchGame::SpawnRagdoll(Vec2 feet) {
    return Shortcuts.Spawn("human_ragdoll", feet + Vec2{0, HipHeight});
}

void BenchGame::SpawnWounded(int ragdolls, int cratesEach) {
    constexpr float Spacing = 1.2f;
    constexpr float CrateSide = 0.4f;
    constexpr float Wound = 12;
    const float width = static_cast<float>(ragdolls) * Spacing;
    for (int i = 0; i < ragdolls; ++i) {
        // Five characters make a width of 6 and stand at -3, -1.8, -0.6, 0.6 and 1.8, each with
        // its crates 0.6 to the right.
        const float x = static_cast<float>(i) * Spacing - width / 2;
        for (auto* bone : SpawnRagdoll({x, 0}).GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
            bone->Damage(bone->GetNode().Position(), Wound, DamageType::Shoot, false, {});
        }
        for (int level = 0; level < cratesEach; ++level) {
            // Centres at 0.2, 0.6, 1.0 and so on: the lowest crate rests on the ground and the
            // others touch without overlapping.
            Shortcuts.Spawn("crate", {x + Spacing / 2, CrateSide * (static_cast<float>(level) + 0.5f)});
        }
    }
    Show(width + Spacing);
    Play(1);
}

ObjectController& BenchGame::SpawnProp(Vec2 position) {
    // The count belongs to this game, so each new one starts with a crate again and runs stay
    // comparable.
    return Shortcuts.Spawn(PropKinds[_propCount++ % PropKinds.size()], position);
}

void BenchGame::Show(float width) {
    // On a 1920 by 1080 screen, a width of 16 gives 4.5. It depends on the screen's size, which
    // must be set before.
    const float halfHeight = width / 2 * Screen::Size().y / Screen::Size().x;
    Scenes::Active().FindComponent<CameraZoom>()->ChangeCameraZoom(halfHeight);
    auto& camera = *Scenes::Active().FindComponent<CameraMovement>();
    // Raised by half of that, the view keeps a quarter of its height below the ground.
    camera.MoveTo({0, halfHeight / 2, camera.CurrentPos().z});
}

FrameCosts BenchGame::PlayWhile(const std::function<bool()>& goesOn) {
    FrameCosts costs;
    while (goesOn()) {
        const double start = ThreadCpuSeconds();
        Game.RunFrames(1);
        const double played = ThreadCpuSeconds();
        // Built after the frame has run, and part of that frame's cost as well as of
        // `DrawingMilliseconds`.
        costs.DrawCalls = std::max(costs.DrawCalls, Rendering::Get().BuildFrame().DrawCalls());
        const double end = ThreadCpuSeconds();
        costs.Milliseconds.push_back((end - start) * 1000);
        costs.DrawingMilliseconds += (end - played) * 1000;
    }
    return costs;
}

FrameCosts BenchGame::Play(float seconds) {
    // The condition is asked before each frame, so a count of 3 runs exactly three.
    return PlayWhile(
        [framesLeft = RoundToInt(seconds / Runtime::DefaultFrameTime)]() mutable { return framesLeft-- > 0; });
}

}  // namespace plonx
