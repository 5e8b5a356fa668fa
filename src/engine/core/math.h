#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Vectors start at zero. Angles are in degrees, counter-clockwise, and y points up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

inline constexpr float Pi = 3.14159265358979f;

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike std::clamp it is defined for low > high, where the low bound is tried first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Blends without clamping t.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends with t clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return Mix(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return Mix(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Where the value lies between the bounds, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

inline float MoveTowardsAngle(float from, float to, float maxDelta) {
    return MoveTowards(from, from + DeltaAngle(from, to), maxDelta);
}

/// Halves go to the even neighbour. NaN gives 0, and the result saturates.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal but for rounding. Inline, since per-frame loops ask it of every part.
inline bool Approximately(float a, float b) {
    constexpr float Tolerance = 1e-6f;
    return std::abs(a - b) <= Tolerance * std::max({std::abs(a), std::abs(b), Tolerance});
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(Vec2 value) {
    return IsFinite(value.x) && IsFinite(value.y);
}
inline bool IsFinite(Vec3 value) {
    return IsFinite(Vec2(value)) && IsFinite(value.z);
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDelta);
Vec2 Rotated(Vec2 v, float degrees);

/// The unit vector at an angle from the x axis, and the reverse (-180..180).
Vec2 DirectionOf(float degrees);
float AngleOf(Vec2 v);

/// The turn from one direction to another, -180..180.
float SignedAngle(Vec2 from, Vec2 to);

/// An axis-aligned rectangle; also the bounds of something.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect FromCorner(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x <= o.Max.x && Max.x >= o.Min.x && Min.y <= o.Max.y && Max.y >= o.Min.y;
    }
    Rect Expanded(float margin) const { return {Min - margin, Max + margin}; }
    /// The common part; its size is negative when there is none.
    Rect Intersection(const Rect& o) const { return {glm::max(Min, o.Min), glm::min(Max, o.Max)}; }
    void Encapsulate(Vec2 p) { *this = {glm::min(Min, p), glm::max(Max, p)}; }
    void Encapsulate(const Rect& o) { *this = {glm::min(Min, o.Min), glm::max(Max, o.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    /// Scales, then rotates, then moves.
    static Affine FromPose(Vec2 position, float degrees, Vec2 scale = {1, 1});

    Vec2 Vector(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
    /// The bounds of the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Point(rect.Center());
        const Vec2 extents = rect.Extents();
        const Vec2 reach = glm::abs(X * extents.x) + glm::abs(Y * extents.y);
        return {center - reach, center + reach};
    }
    float Determinant() const { return Cross(X, Y); }
    /// A map that flattens the plane has no inverse: the result then sends everything to zero. Inline, since a body's
    /// node takes its local pose through its parent's inverse after every step.
    Affine Inverse() const {
        const float factor = 1 / Determinant();
        if (!IsFinite(factor)) {
            return {{}, {}, {}};
        }
        Affine inverse{{Y.y * factor, -X.y * factor}, {-Y.x * factor, X.x * factor}, {}};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
