#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace plonx {

/// Texts for sizes and countdowns.
struct FormatExtensions {
    static std::string FormatFileSize(std::int64_t byteCount);
    /// Three units: days, hours and minutes above two days, otherwise hours, minutes and seconds.
    static std::string ToRewardTimer(std::chrono::duration<double> span);
    /// The two largest units that matter.
    static std::string ToShortRewardTimer(std::chrono::duration<double> span);
};

}  // namespace plonx
