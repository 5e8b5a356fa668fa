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

}  // namespace engine
