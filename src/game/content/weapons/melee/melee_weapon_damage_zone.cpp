/*
 * Tests whether a point lies in a sector that has its apex at the node and opens around the node's
 * up direction.
 */
#include "game/content/weapons/melee/melee_weapon_damage_zone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace plonx {

float MeleeWeaponDamageZone::ScaledSize() const {
    const Vec3 scale = GetNode().LossyScale();
    // The length of both scales together, so a size of 1 at scale (1, 1) reaches about 1.41.
    return size * Length(Vec2(scale.x, scale.y));
}

bool MeleeWeaponDamageZone::IsPointInZone(Vec3 point) const {
    const Node& node = GetNode();
    const Vec3 offset = point - Vec3(node.Position(), node.Z());
    if (Length(offset) > ScaledSize()) {
        return false;
    }
    // Too short to have a direction: the apex itself lies inside.
    constexpr double Shortest = 1e-15;
    const Vec2 planar(offset.x, offset.y);
    const Vec2 up = node.Up();
    const double lengths = static_cast<double>(Length(planar)) * Length(up);
    if (lengths < Shortest) {
        return true;
    }
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double cosine = std::clamp(static_cast<double>(Dot(planar, up)) / lengths, -1.0, 1.0);
    const double degrees = std::acos(cosine) * 180 / std::numbers::pi;
    // The angle spans both sides of up: 90 allows 45 degrees either way.
    return degrees <= angle / 2;
}

}  // namespace plonx
