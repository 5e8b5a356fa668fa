#pragma once

#include "authored/screens/kit/ui_builder.h"
#include "engine/scene/scene.h"

namespace plonx {

/// Adds what the functions of the object menu show, and binds them.
void BuildLocationFunctions(Scene& scene, UiBuilder windows);

}  // namespace plonx
