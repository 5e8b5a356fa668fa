#pragma once

#include <string>

#include <fmt/format.h>

namespace plonx {

/// A speed of time as the player reads it: two decimals after a point, in any language.
inline std::string TimeScaleText(float timeScale) {
    return fmt::format("{:.2f}", timeScale);
}

}  // namespace plonx
