#pragma once

#include <optional>

#include "engine/physics/geometry/convex.h"

namespace engine {

/// How two shapes lie to each other.
struct Separation {
    /// The width of the gap, or minus the depth of the overlap.
    float Distance = 0;
    /// Points from the second shape to the first: the way the first must move to get clear.
    Vec2 Normal{0, 1};
    /// The point on the second shape's surface that is nearest to the first.
    Vec2 Point{0, 0};
};

/// Where a moving shape first meets another.
struct Impact {
    /// The share of the travel that was made, from 0 to 1.
    float Fraction = 0;
    Vec2 Point{0, 0};
    /// The normal of the surface that was hit.
    Vec2 Normal{0, 1};
};

/// The signed distance of two shapes. Unlike Box2D's, it goes on below 0.
Separation Separate(const Convex& first, const Convex& second);

/// Whether two shapes touch or overlap. Cheaper than `Separate`.
bool Overlap(const Convex& first, const Convex& second);

/// Moves `mover` by `travel` until it is `depth` deep in `obstacle`.
/// A shape that starts that deep hits at fraction 0.
std::optional<Impact> Cast(const Convex& mover, Vec2 travel, const Convex& obstacle, float depth = 0);

}  // namespace engine
