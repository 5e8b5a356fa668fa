#pragma once

#include <memory>

namespace plonx {

struct ConsumableObjectsLibrary;

/// The objects that the player holds a limited stock of.
std::shared_ptr<const ConsumableObjectsLibrary> ConsumableObjects();

}  // namespace plonx
