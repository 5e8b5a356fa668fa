/*
 * Reads and sets the current run's `Clock`, which each call fetches anew, so that times, scale and
 * step length belong to the run and nothing is kept here between calls.
 */
#include "engine/core/time.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

detail::Clock& TheClock() {
    return PerRun<detail::Clock>();
}

}  // namespace

float Time::UnscaledDelta() {
    return TheClock().UnscaledDelta;
}

double Time::Now() {
    return IsInFixedStep() ? TheClock().StepTime : TheClock().GameTime;
}

double Time::UnscaledNow() {
    return TheClock().RealTime;
}

float Time::Scale() {
    return TheClock().Scale;
}

// A refused value leaves the former scale in force; 0 is accepted.
void Time::SetScale(float scale) {
    if (!IsFinite(scale) || scale < 0) {
        Log::Warning("Refused a time scale of {}", scale);
        return;
    }
    TheClock().Scale = scale;
}

float Time::FixedStep() {
    return TheClock().FixedStep;
}

void Time::SetFixedStep(float seconds) {
    if (!IsFinite(seconds) || seconds <= 0) {
        Log::Warning("Refused a fixed step of {}", seconds);
        return;
    }
    TheClock().FixedStep = seconds;
}

bool Time::IsInFixedStep() {
    return TheClock().IsInFixedStep;
}

// With game time at 1.05, the last step at 1.04 and a step of 0.02, this gives 0.5. `SetFixedStep`
// keeps the divisor above zero.
float Time::StepFraction() {
    const detail::Clock& clock = TheClock();
    return Clamp01(static_cast<float>((clock.GameTime - clock.StepTime) / clock.FixedStep));
}

std::int64_t Time::UtcTicks() {
    if (TheClock().IsDriven) {
        return TheClock().DrivenTicks;
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    // The system clock counts from 1970, so the ticks up to then are added.
    return detail::UnixEpochTicks +
           std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// In a run that is not driven, `UtcTicks` does not read this value.
void Time::SetUtcTicks(std::int64_t ticks) {
    TheClock().DrivenTicks = ticks;
}

}  // namespace engine
