/*
 * Builds and measures convex shapes, kept as a few corners and a radius. Polygons are welded,
 * turned counter-clockwise and checked for thickness when they are made, and the edge normals rely
 * on that winding later. Placing or moving a shape returns a copy with the same radius.
 */
#include "engine/physics/geometry/convex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/geometry/outline.h"

namespace engine {
namespace {

/// Corners closer than this count as one, since the edge between them has no usable direction.
constexpr float WeldDistance = 2e-4f;
constexpr float MinThickness = 2e-4f;

bool AreWelded(Vec2 a, Vec2 b) {
    return Distance(a, b) < WeldDistance;
}

}  // namespace

Convex Convex::Circle(Vec2 center, float radius) {
    return {.Points = {center}, .Count = 1, .Radius = radius};
}

Convex Convex::Segment(Vec2 from, Vec2 to, float radius) {
    // When the ends are welded, the second stays in the array, but the count hides it.
    return {.Points = {from, to}, .Count = AreWelded(from, to) ? 1 : 2, .Radius = radius};
}

Convex Convex::Box(Vec2 size) {
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    // Half the size is compared: a box of 1 by 0.0002 has a half height of 0.0001, and so becomes
    // a segment. Without any size, the segment in turn becomes a point.
    if (std::min(half.x, half.y) < WeldDistance) {
        return Segment(-half, half, 0);
    }
    return {.Points = {-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}, .Count = 4};
}

std::optional<Convex> Convex::Polygon(std::span<const Vec2> corners) {
    Convex polygon;
    for (const Vec2 corner : corners) {
        // The first corner is compared too, so that an outline that repeats it at the end is
        // closed only once. Corners beyond the maximum are passed over.
        const bool repeats = polygon.Count > 0 && (AreWelded(corner, polygon.Points[polygon.Count - 1]) ||
                                                   AreWelded(corner, polygon.Points[0]));
        if (!repeats && polygon.Count < MaxPoints) {
            polygon.Points[polygon.Count++] = corner;
        }
    }
    if (polygon.Count < 3) {
        return std::nullopt;
    }
    if (SignedArea(polygon.Corners()) < 0) {
        // Only the corners in use are reversed; the rest of the array must stay behind them.
        std::reverse(polygon.Points.begin(), polygon.Points.begin() + polygon.Count);
    }
    // The negation also refuses a thickness that is NaN.
    if (!(polygon.Thickness() >= MinThickness)) {
        return std::nullopt;
    }
    return polygon;
}

Convex Convex::Placed(const RigidFrame& frame) const {
    Convex placed = *this;
    for (int i = 0; i < Count; ++i) {
        placed.Points[i] = frame.ToWorld(Points[i]);
    }
    return placed;
}

Convex Convex::Moved(Vec2 offset) const {
    // The frame's default axis turns nothing, so this only shifts.
    return Placed({.Origin = offset});
}

Rect Convex::Bounds() const {
    Rect bounds{Points[0], Points[0]};
    for (int i = 1; i < Count; ++i) {
        bounds.Encapsulate(Points[i]);
    }
    return bounds.Expanded(Radius);
}

Rect Convex::SweptBounds(Vec2 travel) const {
    Rect bounds = Bounds();
    // On a straight path the box stays within the union of its first and last place.
    bounds.Encapsulate(Rect{bounds.Min + travel, bounds.Max + travel});
    return bounds;
}

Vec2 Convex::Middle() const {
    Vec2 sum{0, 0};
    for (const Vec2 corner : Corners()) {
        sum += corner;
    }
    return sum / static_cast<float>(Count);
}

float Convex::Thickness() const {
    if (Count < 3) {
        return 2 * Radius;
    }
    float narrowest = std::numeric_limits<float>::max();
    for (int i = 0; i < Count; ++i) {
        // The farthest corner behind an edge gives the width across it. A convex polygon is
        // narrowest across one of its edges, so no other direction is tried: a box of 4 by 1 gives
        // 1, 4, 1, 4, and so 1.
        const Vec2 normal = EdgeNormal(i);
        float width = 0;
        for (const Vec2 corner : Corners()) {
            width = std::max(width, Dot(normal, Points[i] - corner));
        }
        narrowest = std::min(narrowest, width);
    }
    return narrowest + 2 * Radius;
}

}  // namespace engine
