#pragma once

#include "game/app/common/prelude.h"

namespace plonx {

/// Gives a location its camera, its builder, its ambient sound and its weather, with their bindings.
/// The scene must also have the location's input.
void BuildLocationStage(Scene& scene);

}  // namespace plonx
