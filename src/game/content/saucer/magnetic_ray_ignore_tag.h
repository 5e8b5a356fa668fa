#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// A collider on a node with this part is neither pulled nor collected by the magnetic ray.
class MagneticRayIgnoreTag final : public Component {};

}  // namespace plonx
