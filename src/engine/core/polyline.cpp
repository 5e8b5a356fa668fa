#include "engine/core/polyline.h"

#include <algorithm>

namespace engine {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 side = to - from;
    const float squaredLength = Dot(side, side);
    const float along = squaredLength > 0 ? std::clamp(Dot(point - from, side) / squaredLength, 0.0f, 1.0f) : 0;
    return Distance(point, from + side * along);
}

/// Appends the points worth keeping of a path, all but its last.
void SimplifyPath(std::span<const Vec2> path, float tolerance, std::vector<Vec2>& kept) {
    const auto deviation = [&](Vec2 point) { return DistanceToSegment(point, path.front(), path.back()); };
    const auto furthest = std::ranges::max_element(path, {}, deviation);
    if (path.size() < 3 || deviation(*furthest) <= std::max(tolerance, 1e-3f)) {
        kept.push_back(path.front());
        return;
    }
    SimplifyPath({path.begin(), furthest + 1}, tolerance, kept);
    SimplifyPath({furthest, path.end()}, tolerance, kept);
}

}  // namespace

void SimplifyPolyline(std::span<const Vec2> path, float tolerance, std::vector<Vec2>& kept) {
    kept.clear();
    if (path.size() > 1) {
        SimplifyPath(path, tolerance, kept);
    }
    if (!path.empty()) {
        kept.push_back(path.back());
    }
}

}  // namespace engine
