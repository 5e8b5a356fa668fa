/*
 * Keeps running counts in the preferences and turns some of them into event names.
 */
#include "game/services/analytics/analytics_counters.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/storage/preferences.h"
#include "game/common/prelude.h"

namespace plonx {
namespace {

// Must stay in ascending order for the binary search in CountVideo.
constexpr std::array VideoTimes = {3, 5, 7, 10, 12, 14, 16, 18, 20};

}  // namespace

int IncrementCounter(const std::string& key) {
    // Capped before adding, so a full counter stays at the maximum instead of overflowing.
    const int count = std::min(Preferences::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(key, count);
    return count;
}

std::optional<std::string> CountVideo(const std::string& key) {
    // The fourth call makes the count 4, so 3 came earlier and the event is "video_started_3".
    const int earlier = IncrementCounter(key) - 1;
    if (!std::ranges::binary_search(VideoTimes, earlier)) {
        return std::nullopt;
    }
    return "video_started_" + std::to_string(earlier);
}

}  // namespace plonx
