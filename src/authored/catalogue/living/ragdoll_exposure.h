#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

/// Lets every bone take heat, and the whole figure catch fire, flail and die of it.
void AddBurning(const ObjectBuilder& root, const ObjectBuilder& hip);

/// Lets the head and the trunk be splattered.
void AddStainMasks(const ObjectBuilder& hip);

}  // namespace plonx
