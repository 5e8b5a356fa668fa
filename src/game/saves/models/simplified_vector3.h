/*
 * Converts between the engine's vectors and three saved floats; a Vec2 leaves z at 0, and
 * GetVector2 drops z.
 */
#pragma once

#include "engine/storage/record.h"
#include "game/common/prelude.h"

namespace plonx {

/// The saved form of every vector.
struct SimplifiedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SimplifiedVector3() = default;
    SimplifiedVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SimplifiedVector3(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    SimplifiedVector3(Vec2 vector) : x(vector.x), y(vector.y) {}

    Vec3 GetVector3() const { return {x, y, z}; }
    Vec2 GetVector2() const { return {x, y}; }
    // Compares exactly, so a NaN component makes a value unequal even to itself.
    bool operator==(const SimplifiedVector3&) const = default;

    void Members(Archive& saved);
};

}  // namespace plonx
