#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "game/common/prelude.h"

namespace engine {
class Renderer;
}

namespace plonx {

/// Half the side of a picture, as a share of the larger extent of what it shows.
inline constexpr float OffsetMultiplier = 0.55f;

/// The square of the world that shows the renderers with a margin; nothing when they cover no area.
std::optional<Rect> SquareAround(std::span<Renderer* const> renderers);

/// By their own order, and then by their group's. Layers play no part.
void SortForPicture(std::span<Renderer*> renderers);

}  // namespace plonx
