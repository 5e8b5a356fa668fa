/*
 * Rounds floats to ints with saturation, and turns, clamps and moves 2D vectors, with angles in
 * degrees.
 */
#include "engine/core/math.h"

#include <limits>

#include "engine/core/cosine_and_sine.h"

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // NaN must be caught first, since clamp lets it through and its cast is undefined. A double
    // holds both int limits exactly, whereas a float would round 2147483647 up to 2147483648, out
    // of range.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec2();
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    const float length = Length(v);
    // The zero test prevents a division by zero when maxLength is negative.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDelta) {
    // Giving the target itself once it is within reach lets repeated moves arrive exactly.
    return Distance(from, to) <= maxDelta ? to : from + ClampLength(to - from, maxDelta);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = DirectionOf(degrees);
    return {axis.x * v.x - axis.y * v.y, axis.y * v.x + axis.x * v.y};
}

Vec2 DirectionOf(float degrees) {
    return DirectionAt(degrees);
}

float AngleOf(Vec2 v) {
    return ToDegrees(std::atan2(v.y, v.x));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return ToDegrees(std::atan2(Cross(from, to), Dot(from, to)));
}

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
    return PoseMatrix(position, degrees, scale);
}

}  // namespace engine
