#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "game/common/prelude.h"

namespace plonx {

/// The white nine-slice pictures that panels and controls are made of.
enum class RoundedShape {
    Flat,
    /// With a shaded lip along the bottom, like a key.
    Raised,
    Outline,
};

/// A radius that makes the ends of any rectangle half circles.
inline constexpr float PillRadius = 1000;

/// Makes an image show a shape with corners of this radius.
void ShowRounded(UiImage& image, RoundedShape shape, float radius);

}  // namespace plonx
