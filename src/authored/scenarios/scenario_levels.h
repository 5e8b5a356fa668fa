#pragma once

#include <memory>
#include <vector>

#include "game/locations/data/scenario_data_library.h"

namespace plonx {

/// The levels of the saucer, in playing order.
std::shared_ptr<ScenarioDataLibrary> CowLevels();
/// The levels of the slingshot, in playing order.
std::shared_ptr<ScenarioDataLibrary> SlingshotLevels();

}  // namespace plonx
