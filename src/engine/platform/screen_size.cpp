/*
 * Reads a size such as 1280x720 by cutting the text at its first x and checking each side alone.
 */
#include "engine/platform/screen_size.h"

#include "engine/core/text.h"

namespace engine {
namespace {

// ScreenSizeRule in the header spells out these bounds, both included, so change them together.
constexpr int ShortestSide = 240;
constexpr int LongestSide = 4096;

std::optional<int> ParseSide(std::string_view text) {
    // Text that is no number becomes 0, which the range check refuses as too small.
    const int side = ParseNumber<int>(text).value_or(0);
    return side >= ShortestSide && side <= LongestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<Vec2Int> ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2Int(*width, *height)) : std::nullopt;
}

}  // namespace engine
