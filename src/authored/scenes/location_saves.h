#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// Gives a location the panels of its saving and loading. `windows` is the scene's window host.
void BuildLocationSaves(Scene& scene, UiBuilder windows);

}  // namespace plonx
