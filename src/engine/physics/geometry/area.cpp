/*
 * Measures the area of convex shapes, whole or below a level, with its centre and, for whole
 * shapes, its second moment. Polygons are summed as a fan of triangles from the first corner,
 * while circles have closed formulas.
 */
#include "engine/physics/geometry/area.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The area is positive for counter-clockwise corners. For (0, 0), (1, 0), (0, 1) it is 0.5, the
// squared sides sum to 4, and the moment is 0.5 * 4 / 36.
Spread TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    const float area = Cross(b - a, c - a) / 2;
    const float squaredSides = Dot(b - a, b - a) + Dot(c - b, c - b) + Dot(a - c, a - c);
    return {area, (a + b + c) / 3.0f, area * squaredSides / 36};
}

Spread PolygonArea(std::span<const Vec2> corners) {
    Spread total;
    for (size_t i = 2; i < corners.size(); ++i) {
        total.Add(TriangleArea(corners[0], corners[i - 1], corners[i]));
    }
    return total;
}

Spread CircleAreaBelow(Vec2 center, float radius, float level) {
    // The surface's height over the centre, clamped so that a dry circle gives area 0 and a
    // covered one Pi * r * r. At height 0 it is exactly half of that.
    const float height = std::clamp(level - center.y, -radius, radius);
    const float halfChord = std::sqrt(std::max(0.0f, radius * radius - height * height));
    const float area = radius * radius * (std::atan2(height, halfChord) + Pi / 2) + height * halfChord;
    if (area <= 0) {
        return {};
    }
    const float drop = 2 * halfChord * halfChord * halfChord / (3 * area);
    // The limit keeps the centre inside the circle when a tiny area makes the division inexact.
    return {.Amount = area, .Center = {center.x, center.y - std::min(drop, radius)}};
}

}  // namespace

void Spread::Add(const Spread& other) {
    if (other.Amount <= 0) {
        return;
    }
    const float share = other.Amount / (Amount + other.Amount);
    const Vec2 offset = other.Center - Center;
    // Moves both moments to the common centre, and needs the old amount, so that is updated last.
    // Amounts 1 and 3 at a distance of 2 give a share of 0.75, and add 0.75 * 4 = 3.
    Moment += other.Moment + Amount * share * Dot(offset, offset);
    Center += offset * share;
    Amount += other.Amount;
}

Spread AreaOf(const Convex& shape) {
    if (shape.Count > 1) {
        return PolygonArea(shape.Corners());
    }
    const float squaredRadius = shape.Radius * shape.Radius;
    return Spread{1, shape.Points[0], squaredRadius / 2}.Scaled(Pi * squaredRadius);
}

Spread AreaBelow(const Convex& shape, float level) {
    if (shape.Count == 1) {
        return CircleAreaBelow(shape.Points[0], shape.Radius, level);
    }
    std::array<Vec2, 2 * Convex::MaxPoints> clipped{};
    size_t count = 0;
    for (int i = 0; i < shape.Count; ++i) {
        const Vec2 from = shape.Points[i];
        const Vec2 to = shape.Points[(i + 1) % shape.Count];
        if (from.y < level) {
            clipped[count++] = from;
        }
        // An edge that crosses the level adds the crossing point. Its ends then differ in height,
        // so the division is not by zero. Each corner adds at most two points, hence the array's
        // size.
        if ((from.y < level) != (to.y < level)) {
            clipped[count++] = from + (to - from) * ((level - from.y) / (to.y - from.y));
        }
    }
    return PolygonArea({clipped.data(), count});
}

}  // namespace engine
