#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// A side or a corner of an object.
enum class EnumDirection {
    None = 0,
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
    TopRight = 5,
    TopLeft = 6,
    DownRight = 7,
    DownLeft = 8,
};

/// The vector of a corner is not normalized. Throws `std::out_of_range` for a number that is no direction.
Vec2 CastToVector2(EnumDirection enumDirection);
/// Whether it is one of the four sides.
bool IsSimpleDirection(EnumDirection enumDirection);

}  // namespace plonx
