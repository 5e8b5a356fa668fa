#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

/// A location's aiming line. The scene must already have its camera.
void BuildLocationWeapons(Scene& scene);

}  // namespace plonx
