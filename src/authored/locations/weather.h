#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Gives a location its wind, rain, snow and light, with their bindings.
void BuildLocationWeather(Scene& scene);

}  // namespace plonx
