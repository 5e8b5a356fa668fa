/*
 * Builds paths of cubic Bézier sides and flattens them into points. A side is shaped by its
 * start's right handle and its end's left handle, so `Polygon`, which sets no handles, gives
 * straight sides, and `Smooth` bends the sides that meet at one point. `Sample` uses whatever
 * handles stand when it is called.
 */
#include "engine/render/renderers/spline.h"

#include <algorithm>

namespace engine {

namespace {

// Repeated mixing (de Casteljau) gives the cubic at `t`, while the height ignores the handles and
// changes linearly with `t`.
SplinePoint PointOnSide(const SplinePoint& from, const SplinePoint& to, float t) {
    const Vec2 a = Mix(from.Position, from.Position + from.RightTangent, t);
    const Vec2 b = Mix(from.Position + from.RightTangent, to.Position + to.LeftTangent, t);
    const Vec2 c = Mix(to.Position + to.LeftTangent, to.Position, t);
    return {.Position = Mix(Mix(a, b, t), Mix(b, c, t), t), .Height = Mix(from.Height, to.Height, t)};
}

}  // namespace

Spline Spline::Polygon(const std::vector<Vec2>& corners) {
    Spline spline;
    for (const Vec2& corner : corners) {
        spline.Points.push_back({corner});
    }
    return spline;
}

void Spline::Smooth(std::size_t index, float fraction) {
    SplinePoint& point = Points.at(index);
    const std::size_t count = Points.size();
    const Vec2 previous = index > 0 || Closed ? Points[(index + count - 1) % count].Position : point.Position;
    const Vec2 next = index + 1 < count || Closed ? Points[(index + 1) % count].Position : point.Position;

    // Unit vectors are added, so that the farther neighbour does not weigh more in the direction.
    const Vec2 direction = Normalized(Normalized(point.Position - previous) + Normalized(next - point.Position));
    point.RightTangent =
        direction * fraction * std::min(Distance(previous, point.Position), Distance(point.Position, next));
    point.LeftTangent = -point.RightTangent;
}

void Spline::Sample(int steps, std::vector<SplinePoint>& samples) const {
    samples.clear();
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const SplinePoint& from = Points[i];
        const SplinePoint& to = Points[(i + 1) % Points.size()];
        samples.push_back({.Position = from.Position, .Height = from.Height});

        const bool hasSide = i + 1 < Points.size() || Closed;
        if (!hasSide || (from.RightTangent == Vec2{} && to.LeftTangent == Vec2{})) {
            continue;
        }
        // Both ends are left out, as each point adds itself in its own turn: 4 steps give 0.25,
        // 0.5 and 0.75.
        for (int step = 1; step < steps; ++step) {
            samples.push_back(PointOnSide(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
}

}  // namespace engine
