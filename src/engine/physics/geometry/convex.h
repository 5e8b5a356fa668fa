#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// A position and a turn, with no scale.
struct RigidFrame {
    Vec2 Origin{0, 0};
    /// The frame's x axis, of length 1.
    Vec2 Axis{1, 0};

    static RigidFrame At(Vec2 origin, float degrees) { return {origin, DirectionOf(degrees)}; }

    Vec2 Turn(Vec2 v) const { return {Axis.x * v.x - Axis.y * v.y, Axis.y * v.x + Axis.x * v.y}; }
    Vec2 TurnBack(Vec2 v) const { return {Axis.x * v.x + Axis.y * v.y, Axis.x * v.y - Axis.y * v.x}; }
    Vec2 ToWorld(Vec2 point) const { return Origin + Turn(point); }
    Vec2 ToLocal(Vec2 point) const { return TurnBack(point - Origin); }
};

/// A point, a segment or a counter-clockwise convex polygon, grown by a radius.
/// Every collider and every query shape is made of these.
struct Convex {
    static constexpr int MaxPoints = 8;

    std::array<Vec2, MaxPoints> Points{};
    int Count = 0;
    float Radius = 0;

    static Convex Circle(Vec2 center, float radius);
    /// A segment with round ends; a circle when the ends meet.
    static Convex Segment(Vec2 from, Vec2 to, float radius);
    /// A box around the origin. One without width or height is a segment or a point.
    static Convex Box(Vec2 size);
    /// The polygon with these corners, in either winding. Empty when they enclose next to no area.
    static std::optional<Convex> Polygon(std::span<const Vec2> corners);

    std::span<const Vec2> Corners() const { return {Points.data(), static_cast<size_t>(Count)}; }
    /// The outward normal of the edge that starts at a corner. A point has no edges. Inline, since the searches for
    /// the nearest features of two shapes ask for it many times.
    Vec2 EdgeNormal(int corner) const {
        const Vec2 edge = Points[corner + 1 == Count ? 0 : corner + 1] - Points[corner];
        const float length = Length(edge);
        // Far from the origin, rounding can close a very short edge.
        return length > 0 ? Vec2{edge.y / length, -edge.x / length} : Vec2{0, 1};
    }
    Convex Placed(const RigidFrame& frame) const;
    Convex Moved(Vec2 offset) const;
    Rect Bounds() const;
    /// The bounds of the whole path, when the shape moves by `travel`.
    Rect SweptBounds(Vec2 travel) const;
    /// The mean of the corners.
    Vec2 Middle() const;
    /// The width of the narrowest slit that the shape passes through.
    float Thickness() const;
};

}  // namespace engine
