#pragma once

#include <memory>

#include "game/saves/registers/preset_data.h"

namespace plonx {

/// The names of the ready-made scenes, which are also those of their files in `assets/packaged/Presets`.
namespace preset_names {

inline constexpr const char* DemolitionDay = "Demolition Day";
inline constexpr const char* LavaCrossing = "Lava Crossing";
inline constexpr const char* RocketSled = "Rocket Sled";

}  // namespace preset_names

/// The ready-made scenes that the picker offers. `plonx-presets` makes their files.
std::shared_ptr<PresetDataLibrary> PackagedPresets();

}  // namespace plonx
