#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The way in which a slider's or a scrollbar's value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// One of the nine places in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Align place) {
    const int column = static_cast<int>(place) % 3;
    const int row = static_cast<int>(place) / 3;
    return {static_cast<float>(column) / 2, 1 - (static_cast<float>(row) / 2)};
}

/// Distances inwards from the four edges of a rectangle.
struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static constexpr Padding All(float amount) { return {amount, amount, amount, amount}; }
    static constexpr Padding Sides(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }

    /// What the padding adds to a width and a height.
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

}  // namespace engine
