#pragma once

namespace engine {

/// How a surface grips and bounces. Two surfaces use the geometric mean of their frictions and the greater bounciness.
struct PhysicsMaterial {
    float Friction = 0.4f;
    /// The share of the speed of an impact that comes back, from 0 to 1.
    float Bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
