#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

/// Adds the tools to a location that has its camera, input, time and object services.
void BuildLocationTools(Scene& scene);

}  // namespace plonx
