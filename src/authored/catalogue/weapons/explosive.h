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

}  // namespace plonx
