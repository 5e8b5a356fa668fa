#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// The cosine and the sine of an angle in radians, from one call that gives the very values of `std::cos` and
/// `std::sin`, for a loop that needs both.
inline Vec2 CosineAndSine(float radians) {
    Vec2 result;
    sincosf(radians, &result.y, &result.x);
    return result;
}

/// `DirectionOf` and `Affine::FromPose`, inline for the loops that work out many poses, such as the nodes' world poses.
inline Vec2 DirectionAt(float degrees) {
    if (degrees == 0) {
        return {1, 0};
    }
    return CosineAndSine(ToRadians(degrees));
}

inline Affine PoseMatrix(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = DirectionAt(degrees);
    return {{axis.x * scale.x, axis.y * scale.x}, {-axis.y * scale.y, axis.x * scale.y}, position};
}

}  // namespace engine
