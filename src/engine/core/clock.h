#pragma once

#include <cstdint>

#include "engine/core/time.h"

namespace engine::detail {

/// 1 January 1970, in ticks since the year 1.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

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

}  // namespace engine::detail
