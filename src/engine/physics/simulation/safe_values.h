#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/physics_material.h"

namespace engine {

class Node;

// Values reach the simulation from saves and mods, and Box2D aborts on a bad one. Within these bounds no product
// that it forms can overflow.
inline constexpr float MaxCoordinate = 1e5f;
inline constexpr float MaxSpeed = 500;
inline constexpr float MaxAngularSpeed = 1e5f;
inline constexpr float MaxAcceleration = 1e6f;
inline constexpr float MinMass = 1e-4f;
inline constexpr float MaxMass = 1e9f;
inline constexpr float MaxJointForce = 1e12f;
/// The bound of drags, frictions and the like.
inline constexpr float MaxFactor = 1e4f;
inline constexpr float AnyFloat = std::numeric_limits<float>::max();

/// The value, clamped; or the fallback, when it is not finite. Either change is logged under the name `what`.
float Checked(float value, float fallback, float min, float max, std::string_view what);
/// The same for each coordinate, within plus and minus `max`.
Vec2 Checked(Vec2 value, Vec2 fallback, float max, std::string_view what);
PhysicsMaterial Checked(const PhysicsMaterial& material);
/// Whether all the points are within bounds; logged when not.
bool CheckPoints(std::span<const Vec2> points, std::string_view what);

/// A node's world pose, as far as the simulation can take it.
struct SafePose {
    Vec2 Position{0, 0};
    float Rotation = 0;
    Vec2 Scale{1, 1};

    static SafePose Of(const Node& node);

    bool IsMirrored() const { return (Scale.x < 0) != (Scale.y < 0); }
};

}  // namespace engine
