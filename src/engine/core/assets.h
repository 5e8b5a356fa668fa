#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The path of a file or folder among the read-only assets that come with the program.
std::filesystem::path AssetPath(std::string_view relative = {});

}  // namespace engine
