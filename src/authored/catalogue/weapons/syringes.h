#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

class BaseSyringsEffect;
class ObjectDataContainer;

/// What a syringe or a flask holds.
struct Dose {
    Color Liquid;
    /// Adds the effect to the object's root.
    std::function<BaseSyringsEffect&(const ObjectBuilder&)> Effect;
    /// The catalogue entries that it acts on.
    std::vector<std::shared_ptr<ObjectDataContainer>> Supported;
    /// Acid fizzes where the others squirt.
    bool IsAcid = false;
};

/// A barrel pointing right with a needle, and a plunger on a slider, full to start with.
void IsSyringe(const ObjectBuilder& syringe, const Dose& dose);
/// A flask that acts on the first thing it touches, or on all near it when it breaks.
void IsFlask(const ObjectBuilder& flask, const Dose& dose);

}  // namespace plonx
