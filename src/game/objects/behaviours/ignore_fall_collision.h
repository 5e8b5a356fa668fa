#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Marks something soft: hitting it does not hurt a character.
class IgnoreFallCollision final : public Component {};

}  // namespace plonx
