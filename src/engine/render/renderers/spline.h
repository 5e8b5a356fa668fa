#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SplinePoint {
    Vec2 Position;
    /// The curve's handles towards the previous and the next point, relative to the position. Both zero make a corner.
    Vec2 LeftTangent;
    Vec2 RightTangent;
    /// Scales the thickness of an edge drawn through this point.
    float Height = 1;

    bool operator==(const SplinePoint&) const = default;
};

/// A path of cubic curves.
struct Spline {
    std::vector<SplinePoint> Points;
    bool Closed = true;

    /// Straight sides through the corners.
    static Spline Polygon(const std::vector<Vec2>& corners);

    /// Gives a point handles that carry the curve smoothly through it, each as long as `fraction` of the way to
    /// its nearer neighbour. An end of an open path is its own neighbour, and so stays a corner.
    void Smooth(std::size_t index, float fraction = 0.33f);
    /// Replaces `samples` with points along the path, `steps` to each curved side and one to each straight side.
    void Sample(int steps, std::vector<SplinePoint>& samples) const;

    bool operator==(const Spline&) const = default;
};

}  // namespace engine
