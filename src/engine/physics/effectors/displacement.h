#pragma once

#include "engine/scene/component.h"

namespace engine {

/// On the node of a body that takes up more or less room in a liquid than its colliders do.
class Displacement final : public Component {
public:
    /// Of the submerged area, for lift and drag alike.
    float Share = 1;
};

}  // namespace engine
