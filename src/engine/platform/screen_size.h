#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// What a size on a command line must look like, for the message that refuses one.
inline constexpr const char* ScreenSizeRule = "must be WIDTHxHEIGHT, each side from 240 to 4096";

/// Reads "1280x720". Empty for any other text, and for a size that the game cannot be drawn at.
std::optional<Vec2Int> ParseScreenSize(std::string_view text);

}  // namespace engine
