#pragma once

#include <memory>

#include "game/locations/data/location_data_library.h"

namespace plonx {

/// Every sandbox location of the game, made once in each run.
std::shared_ptr<LocationDataLibrary> LocationLibrary();

}  // namespace plonx
