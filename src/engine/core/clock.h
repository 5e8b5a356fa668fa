#pragma once

#include <cstdint>

#include "engine/core/time.h"

namespace engine::detail {

/// 1 January 1970, in ticks since the year 1.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

}  // namespace engine::detail
