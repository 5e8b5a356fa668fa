#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace plonx {

/// A part that acts on the bodies around it, and can be told to leave some alone.
class IIgnoreCollisions {
public:
    virtual ~IIgnoreCollisions() = default;

    /// `bodies` are the nodes of the bodies.
    virtual void IgnoreRigidbodies(const std::vector<Ref<Node>>& bodies, bool isIgnore) = 0;
};

}  // namespace plonx
