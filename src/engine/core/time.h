#pragma once

#include <cstdint>

#include "engine/core/per_run.h"

namespace engine {

/// The clocks, in seconds. Game time follows the time scale; unscaled time does not.
class Time {
public:
    static constexpr float DefaultFixedStep = 0.02f;
    /// A longer frame counts as this long, so that a heavy scene slows down and never spirals.
    static constexpr float MaxFrameTime = 0.1f;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    /// Game time since the last frame; inside a fixed step, the length of that step. Inline, as below, since the
    /// hooks of a crowd ask for it more than a million times a second.
    static float Delta();
    static float UnscaledDelta();
    /// Game time since the run began; inside a fixed step, at the end of that step.
    static double Now();
    /// Real time since the run began, as of the start of this frame. It is never clamped.
    static double UnscaledNow();
    static std::int64_t FrameCount();

    /// The speed of game time. At 0 no fixed step runs. A negative or non-finite value is refused.
    static float Scale();
    static void SetScale(float scale);

    /// The game time that one physics step covers. A change made inside a step holds from the next one.
    /// A value that is not positive is refused.
    static float FixedStep();
    static void SetFixedStep(float seconds);
    static bool IsInFixedStep();
    /// How far game time has run past the last step, in steps, 0..1.
    static float StepFraction();

    /// The wall clock in UTC, in ticks of 100 ns since the year 1. In a driven run it advances with the frames.
    static std::int64_t UtcTicks();
    /// Sets the wall clock of a driven run.
    static void SetUtcTicks(std::int64_t ticks);
};

namespace detail {

/// The state behind `Time`, which the `Runtime` advances.
struct Clock {
    /// Noon on 1 January 2026.
    static constexpr std::int64_t DrivenStartTicks = 639'028'656'000'000'000;

    double GameTime = 0;
    double StepTime = 0;
    double RealTime = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    float FixedStep = Time::DefaultFixedStep;
    float CurrentStep = 0;
    bool IsInFixedStep = false;
    bool IsDriven = true;
    std::int64_t FrameCount = 0;
    std::int64_t DrivenTicks = DrivenStartTicks;
};

}  // namespace detail

inline float Time::Delta() {
    const detail::Clock& clock = PerRun<detail::Clock>();
    return clock.IsInFixedStep ? clock.CurrentStep : clock.Delta;
}

inline std::int64_t Time::FrameCount() {
    return PerRun<detail::Clock>().FrameCount;
}

}  // namespace engine
