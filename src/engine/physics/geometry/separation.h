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

/// The separation of the shapes as if both had no radius, from which `Separate` takes the radii: so one search
/// serves a circle and its centre alike.
Separation SeparateCores(const Convex& first, const Convex& second);
/// `Separate`, from what `SeparateCores` found.
inline Separation WithRadii(Separation cores, const Convex& first, const Convex& second) {
    cores.Distance -= first.Radius + second.Radius;
    cores.Point += cores.Normal * second.Radius;
    return cores;
}

/// Whether two shapes touch or overlap. Cheaper than `Separate`.
bool Overlap(const Convex& first, const Convex& second);

/// `Cast` of a shape that goes nowhere, from what `SeparateCores` found of it, as it stands, and the obstacle.
std::optional<Impact> StillCast(const Separation& cores, const Convex& mover, const Convex& obstacle);

/// Whether `Cast`, at any depth, surely finds no impact, as told from the bounds of the path and of the obstacle alone:
/// far cheaper than the cast, and worth asking first where most obstacles lie well off the path.
bool CannotReach(const Convex& mover, Vec2 travel, const Convex& obstacle);

/// Moves `mover` by `travel` until it is `depth` deep in `obstacle`.
/// A shape that starts that deep hits at fraction 0.
std::optional<Impact> Cast(const Convex& mover, Vec2 travel, const Convex& obstacle, float depth = 0);

}  // namespace engine
