#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// Gives a location its saving, autosaving and rewind, with their panels. `windows` is the scene's window host.
void BuildLocationSaves(Scene& scene, UiBuilder windows);

}  // namespace plonx
