#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

/// What lies behind the main menu's windows: the title over a meadow, where the characters play among their toys.
void BuildMenuScenery(Scene& scene);

}  // namespace plonx
