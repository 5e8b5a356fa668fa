#include "engine/core/runtime.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/frame.h"
#include "engine/core/heap_tuning.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace engine {
namespace {

/// More than a longest frame needs at the default step; time beyond it is dropped.
constexpr int MaxStepsPerFrame = 8;

struct FrameHold {
    std::function<void(float)> Holder;
    float HeldSeconds = 0;
};

struct RunEvents {
    std::array<Event<>, static_cast<std::size_t>(Phase::End) + 1> Phases;
    std::array<Event<>, static_cast<std::size_t>(Runtime::Ending::Storage) + 1> Endings;
};

std::vector<void (*)()>& Releases() {
    static auto* const releases = new std::vector<void (*)()>();
    return *releases;
}

void RunPhases(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        Errors::Guard("a phase of the frame", [&] { Frame::On(static_cast<Phase>(phase)).Fire(); });
    }
}

void Advance(detail::Clock& clock, float seconds) {
    ++clock.FrameCount;
    clock.RealTime += seconds;
    clock.DrivenTicks += std::llround(static_cast<double>(seconds) * Time::TicksPerSecond);
    clock.UnscaledDelta = std::min(seconds, Time::MaxFrameTime);
    clock.Delta = clock.UnscaledDelta * clock.Scale;
    clock.GameTime += clock.Delta;
}

/// Gives the number of steps that it ran.
int RunFixedSteps(detail::Clock& clock) {
    int steps = 0;
    for (; clock.Scale > 0 && clock.StepTime + clock.FixedStep <= clock.GameTime; ++steps) {
        if (steps == MaxStepsPerFrame) {
            clock.StepTime = clock.GameTime;
            return steps;
        }
        clock.CurrentStep = clock.FixedStep;
        clock.StepTime += clock.CurrentStep;
        clock.IsInFixedStep = true;
        RunPhases(Phase::FixedUpdate, Phase::FixedWaiters);
        clock.IsInFixedStep = false;
    }
    return steps;
}

}  // namespace

void detail::AtEndOfRun(void (*release)()) {
    Releases().push_back(release);
}

Event<>& Frame::On(Phase phase) {
    return PerRun<RunEvents>().Phases[static_cast<std::size_t>(phase)];
}

Runtime::Runtime(const RuntimeOptions& options) {
    PerRun<detail::Clock>().IsDriven = options.IsDriven;
    Random::Source() = RandomSource(options.Seed);
}

Runtime::~Runtime() {
    EndRun();
}

void Runtime::RunFrame(float seconds) {
    auto& hold = PerRun<FrameHold>();
    if (hold.Holder) {
        hold.HeldSeconds += seconds;
        RunPhases(Phase::Devices, Phase::Devices);
        // The holder may release the frame, and so be replaced, while it runs.
        const auto holder = hold.Holder;
        Errors::Guard("a held frame", [&] { holder(seconds); });
        return;
    }
    seconds += std::exchange(hold.HeldSeconds, 0.0f);
    auto& clock = PerRun<detail::Clock>();
    Advance(clock, seconds);
    RunPhases(Phase::Begin, Phase::Devices);
    const int steps = RunFixedSteps(clock);
    RunPhases(Phase::Interact, Phase::End);
    // A frame that has not stepped has time to spare, which the heap's faults of the next frames take.
    if (steps == 0) {
        FaultHeapAhead();
    }
}

void Runtime::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void Runtime::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / DefaultFrameTime));
}

bool Runtime::IsDriven() {
    return PerRun<detail::Clock>().IsDriven;
}

void Runtime::Hold(std::function<void(float seconds)> holder) {
    PerRun<FrameHold>().Holder = std::move(holder);
}

void Runtime::Release() {
    PerRun<FrameHold>().Holder = nullptr;
}

bool Runtime::IsHeld() {
    return static_cast<bool>(PerRun<FrameHold>().Holder);
}

Event<>& Runtime::On(Ending stage) {
    return PerRun<RunEvents>().Endings[static_cast<std::size_t>(stage)];
}

void Runtime::EndRun() {
    for (const Ending stage : {Ending::Scenes, Ending::Work, Ending::Storage}) {
        Errors::Guard("the end of the run", [&] { On(stage).Fire(); });
    }
    // A destructor may ask for something that has already gone; it is then made anew, and released in its turn.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace engine
