/*
 * Declares the function that fills a scene with the main menu.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

void BuildMainMenuScene(Scene& scene);

}  // namespace plonx
