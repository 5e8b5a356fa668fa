#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

/// An explosion, as an unscaled object makes it.
struct Blast {
    /// In world units.
    float Radius;
    /// The impulse on each body at the centre.
    float Impulse;
    float Damage;
    /// The degrees that it adds at its edge.
    float Heat = 0;
};

/// It goes up in a fireball when it dies, and dies when it is switched on. It needs health.
void Explodes(const ObjectBuilder& object, const Blast& blast);
/// The same without the switch.
void ExplodesOnDeath(const ObjectBuilder& object, const Blast& blast);

/// When it dies or is switched on, a hidden object that `BurstsAfter` a moment takes its place, so that a row of them
/// goes off one after another and not all at once. It needs health.
void IsPrimedInto(const ObjectBuilder& object, const char* burstingId);
/// It dies this many seconds after it appears, and no hit kills it sooner.
void BurstsAfter(const ObjectBuilder& object, float seconds);

}  // namespace plonx
