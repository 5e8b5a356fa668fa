#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

/// The persistent scene: what lasts for the whole run.
void BuildApplicationScene(Scene& scene);

}  // namespace plonx
