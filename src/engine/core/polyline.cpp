#include "engine/core/polyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 side = to - from;
    const float squaredLength = Dot(side, side);
    const float along = squaredLength > 0 ? std::clamp(Dot(point - from, side) / squaredLength, 0.0f, 1.0f) : 0;
    return Distance(point, from + side * along);
}

}  // namespace

// A stack of ranges rather than recursion, and a split only ever strictly inside its range, so that no path, however
// long, rounded or unlike a number, repeats a range or runs out of stack.
void SimplifyPolyline(std::span<const Vec2> path, float tolerance, std::vector<Vec2>& kept) {
    kept.clear();
    if (path.size() < 3) {
        kept.assign(path.begin(), path.end());
        return;
    }
    const float allowed = std::max(tolerance, 1e-3f);
    std::vector<bool> keeps(path.size(), false);
    keeps.front() = keeps.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, path.size() - 1}};
    while (!ranges.empty()) {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        std::size_t furthest = first;
        float greatest = allowed;
        for (std::size_t at = first + 1; at < last; ++at) {
            const float deviation = DistanceToSegment(path[at], path[first], path[last]);
            // What is no number cannot be shown to lie near the segment, so it is kept.
            if (deviation > greatest || std::isnan(deviation)) {
                furthest = at;
                greatest = std::isnan(deviation) ? INFINITY : deviation;
            }
        }
        if (furthest != first) {
            keeps[furthest] = true;
            ranges.emplace_back(first, furthest);
            ranges.emplace_back(furthest, last);
        }
    }
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (keeps[at]) {
            kept.push_back(path[at]);
        }
    }
}

}  // namespace engine
