/*
 * Turns directions into vectors through a table, and tells sides from corners by their length.
 */
#include "game/objects/geometry/enum_direction.h"

#include <array>
#include <stdexcept>

namespace plonx {

Vec2 CastToVector2(EnumDirection enumDirection) {
    // The order must follow the enum's numbers, which serve as indices.
    static const std::array<Vec2, 9> Vectors{
        {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    const auto index = static_cast<std::size_t>(enumDirection);
    // A negative number becomes a huge index and is caught here too.
    if (index >= Vectors.size()) {
        throw std::out_of_range("enumDirection");
    }
    return Vectors[index];
}

bool IsSimpleDirection(EnumDirection enumDirection) {
    // The squared length is 1 for a side, 2 for a corner and 0 for None.
    return LengthSquared(CastToVector2(enumDirection)) == 1;
}

}  // namespace plonx
