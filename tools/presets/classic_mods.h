#pragma once

#include <filesystem>

namespace plonx {

/// Builds the mods that come with the game in the real game, and writes their ".mod" files and their register.
void MakeClassicMods(const std::filesystem::path& folder);

}  // namespace plonx
