#pragma once

#include <initializer_list>
#include <vector>

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

/// A kind of bullet. It deals √3 times its damage.
struct Round {
    float Damage = 10;
    /// In units a second.
    float Speed = 10;
    /// In kilograms: what it shoves things with.
    float Mass = 0.1f;
    /// Scales its picture, its trail and its flash.
    float Size = 1;
};

/// A firearm that points right. Places are fractions of its picture, which has a twin named "<picture>_fired".
struct Firearm {
    /// In `assets/sounds`.
    const char* Sound;
    /// In kilograms.
    float Mass;
    /// The corners of its collider. With a level sole under its weight, a gun that is put down points ahead.
    std::initializer_list<Vec2> Shape;
    /// Where a hand holds it.
    Vec2 Grip;
    /// The mouth of each barrel, and how far its shots stray upwards, in degrees.
    std::vector<std::pair<Vec2, float>> Barrels;
    /// Where spent shells and the empty clip come out.
    Vec2 Breech;
    int BulletsPerSecond;
    int BulletsInClip;
    float ReloadTime;
    bool DropsClip = true;
    /// See `MakeBullet`.
    TemplatePtr Bullet;
};

/// Bullets of one template share a pool, so make each kind once.
TemplatePtr MakeBullet(const Round& round);

/// Gives the object its body and all that it needs to fire.
void IsFirearm(const ObjectBuilder& gun, const Firearm& firearm);

/// Makes a part of a larger object fire: `barrel` carries the picture, and the bullets pass through `mount`, a
/// collider of that object. Its grip, mass and shape go unused.
void IsMountedFirearm(const ObjectBuilder& barrel, const Firearm& firearm, Collider& mount);

}  // namespace plonx
