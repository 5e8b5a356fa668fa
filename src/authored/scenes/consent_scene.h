#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

/// Where a run begins until the player has accepted the privacy terms and finished the tutorial.
void BuildConsentScene(Scene& scene);

}  // namespace plonx
