#include "engine/physics/simulation/safe_values.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

float Checked(float value, float fallback, float min, float max, std::string_view what) {
    if (value >= min && value <= max) {
        return value;
    }
    const float safe = IsFinite(value) ? Clamp(value, min, max) : fallback;
    Log::Warning("Physics cannot take {} for {}, and uses {}", value, what, safe);
    return safe;
}

Vec2 Checked(Vec2 value, Vec2 fallback, float max, std::string_view what) {
    const Vec2 safe{Checked(value.x, fallback.x, -max, max, what), Checked(value.y, fallback.y, -max, max, what)};
    return IsFinite(value) ? safe : fallback;
}

PhysicsMaterial Checked(const PhysicsMaterial& material) {
    const PhysicsMaterial usual;
    return {Checked(material.Friction, usual.Friction, 0, MaxFactor, "a friction"),
            Checked(material.Bounciness, usual.Bounciness, 0, 1, "a bounciness")};
}

bool CheckPoints(std::span<const Vec2> points, std::string_view what) {
    if (std::ranges::all_of(points, [](Vec2 point) { return Length(point) <= MaxCoordinate; })) {
        return true;
    }
    Log::Warning("Physics cannot take {} with a point out of bounds", what);
    return false;
}

namespace {

/// What `Checked` leaves as it is. Not a number is outside every bound.
bool IsWithin(float value, float min, float max) {
    return value >= min && value <= max;
}

bool IsWithin(Vec2 value, float max) {
    return IsWithin(value.x, -max, max) && IsWithin(value.y, -max, max);
}

}  // namespace

// A sync reads the pose of every node that it moves, several times over for a body with joints and colliders: a
// pose within bounds, as nearly all are, is taken as it is.
SafePose SafePose::Of(const Node& node) {
    const Vec2 position = node.Position();
    const float rotation = node.Rotation();
    const Vec2 scale(node.LossyScale());
    if (IsWithin(position, MaxCoordinate) && IsWithin(rotation, -AnyFloat, AnyFloat) && IsWithin(scale, MaxFactor))
        [[likely]] {
        return {position, rotation, scale};
    }
    return {Checked(position, {0, 0}, MaxCoordinate, "a position"),
            Checked(rotation, 0, -AnyFloat, AnyFloat, "an angle"), Checked(scale, {1, 1}, MaxFactor, "a scale")};
}

}  // namespace engine
