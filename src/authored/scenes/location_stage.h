#pragma once

#include "game/common/prelude.h"

namespace plonx {

class LocationOnSceneBuilderService;

LocationOnSceneBuilderService& AddLocationBuilder(Scene& scene);

/// Gives a location its camera, its ambient sound and its weather, with their bindings.
/// The scene must also have the location's input.
void BuildLocationStage(Scene& scene);

}  // namespace plonx
