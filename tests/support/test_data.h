#pragma once

#include <filesystem>
#include <string_view>

namespace plonx {

/// The path of a file among those that the tests keep in tests/data.
std::filesystem::path TestDataPath(std::string_view relative);

}  // namespace plonx
