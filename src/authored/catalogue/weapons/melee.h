#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

/// A blade that points up. Places are fractions of its picture.
struct Blade {
    /// In kilograms.
    float Mass;
    /// Where the blade leaves the guard and where its tip is, and its half width.
    float Base;
    float Tip;
    float HalfWidth;
    /// Where a hand holds it.
    Vec2 Grip;
    /// Cut damage of a stab that sticks, and of a slash.
    float PierceDamage;
    float SlashDamage;
    /// Whether both sides cut, or only the right.
    bool IsDoubleEdged = false;
};

/// Gives the object its body, and what it needs to stick into what it stabs and to cut what its edge meets.
void IsBlade(const ObjectBuilder& blade, const Blade& settings);

/// A hammer that points right, with its head at the right end.
struct HammerHead {
    /// In kilograms.
    float Mass;
    /// The head and the handle, in fractions of the picture.
    Rect Head;
    Rect Handle;
    Vec2 Grip;
    /// In `assets/sounds`.
    const char* Sound;
};

/// The heavy one: a strike deals its damage and sets off a blast at the head.
void IsHammer(const ObjectBuilder& hammer, const HammerHead& head);
/// The light one: a strike deals its damage and nothing more.
void IsSmallHammer(const ObjectBuilder& hammer, const HammerHead& head);

/// A flamethrower that points right, whose nozzle is at this fraction of its picture.
void IsFlamethrower(const ObjectBuilder& flamethrower, Vec2 nozzle, Vec2 grip);

}  // namespace plonx
