#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

/// What covers the screen while scenes are swapped: a root node that draws over everything else.
Node& BuildLoadingCover(Scene& scene);

void BuildLoadingScene(Scene& scene);

/// The first scene. It looks like the loading screen that follows it.
void BuildBootScene(Scene& scene);

}  // namespace plonx
