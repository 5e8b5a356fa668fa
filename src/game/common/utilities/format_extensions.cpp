/*
 * Turns byte counts and time spans into short display texts. A span is first cut to whole seconds
 * and split into parts by `Countdown`, and its length then decides which units are shown.
 */
#include "game/common/utilities/format_extensions.h"

#include <cmath>

#include <fmt/format.h>

namespace plonx {

namespace {

using namespace std::chrono_literals;

constexpr auto DaysAbove = 48h;
constexpr auto HoursFrom = 1h;

struct Countdown {
    explicit Countdown(std::chrono::duration<double> span) : TotalSeconds(static_cast<std::int64_t>(span.count())) {}

    // The order of these fields matters, because the initialisers read fields declared above them.
    // A span of 90,061.7 s gives 90,061 seconds in total, 25 total hours, 1 total day, and 1 each
    // for hours, minutes and seconds.
    std::int64_t TotalSeconds;
    std::int64_t TotalHours = TotalSeconds / 3600;
    std::int64_t TotalDays = TotalHours / 24;
    std::int64_t Hours = TotalHours % 24;
    std::int64_t Minutes = TotalSeconds / 60 % 60;
    std::int64_t Seconds = TotalSeconds % 60;
};

std::string InUnits(std::int64_t byteCount, int unitBits, std::string_view unit) {
    // The shift is done in `int`, so `unitBits` must stay at 30 or below.
    const double size = static_cast<float>(byteCount) / static_cast<float>(1 << unitBits);
    // A half goes away from zero here, where the formatter would take it to the even digit.
    return fmt::format("{:.1f} {}", std::round(size * 10) / 10, unit);
}

}  // namespace

std::string FormatExtensions::FormatFileSize(std::int64_t byteCount) {
    // Each unit takes over before one whole of it is reached: 128 bytes read as "0.1 KB", 262,144
    // as "0.3 MB" and 536,870,912 as "0.5 GB".
    constexpr std::int64_t KilobytesFrom = 128;
    constexpr std::int64_t MegabytesFrom = 262'144;
    constexpr std::int64_t GigabytesFrom = 536'870'912;
    if (byteCount < KilobytesFrom) {
        return fmt::format("{0} bytes", byteCount);
    }
    if (byteCount < MegabytesFrom) {
        return InUnits(byteCount, 10, "KB");
    }
    return byteCount < GigabytesFrom ? InUnits(byteCount, 20, "MB") : InUnits(byteCount, 30, "GB");
}

std::string FormatExtensions::ToRewardTimer(std::chrono::duration<double> span) {
    const Countdown left(span);
    // Exactly 48 hours still gives "48h:0m:0s", while 49 hours give "2d:1h:0m".
    return span > DaysAbove ? fmt::format("{0}d:{1}h:{2}m", left.TotalDays, left.Hours, left.Minutes)
                            : fmt::format("{0}h:{1}m:{2}s", left.TotalHours, left.Minutes, left.Seconds);
}

std::string FormatExtensions::ToShortRewardTimer(std::chrono::duration<double> span) {
    const Countdown left(span);
    if (span > DaysAbove) {
        return fmt::format("{0}d:{1}h", left.TotalDays, left.Hours);
    }
    // A full hour would read as no time at all in minutes and seconds.
    return span >= HoursFrom ? fmt::format("{0}h:{1}m", left.TotalHours, left.Minutes)
                             : fmt::format("{0}m:{1}s", left.Minutes, left.Seconds);
}

}  // namespace plonx
