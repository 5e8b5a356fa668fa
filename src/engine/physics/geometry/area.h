#pragma once

#include "engine/physics/geometry/convex.h"

namespace engine {

/// How much surface or mass there is, and how it is spread.
struct Spread {
    float Amount = 0;
    Vec2 Center{0, 0};
    /// The second moment about the centre: the rotational inertia, when the amount is a mass.
    float Moment = 0;

    Spread Scaled(float factor) const { return {Amount * factor, Center, Moment * factor}; }
    void Add(const Spread& other);
};

/// The area of a circle or a polygon. A segment has none.
Spread AreaOf(const Convex& shape);

/// The amount and centre of the part of a circle or a polygon that lies below a level.
Spread AreaBelow(const Convex& shape, float level);

}  // namespace engine
