#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

/// How one renderer is shaded. Each renderer has its own, all of the effects combine, and none of them costs
/// a draw call.
struct Material {
    engine::Shading Shading = engine::Shading::Plain;
    /// Multiplies the renderer's own colours.
    engine::Color Color;
    /// Adds to what is behind instead of covering it.
    bool Additive = false;
    /// False keeps its full brightness in the dark.
    bool Lit = true;
    /// How much of it embers have reached, from 0 to 1.
    float StartBurning = 0;
    /// How much of it is charred, from 0 to 1.
    float StopBurning = 0;
    /// A disc in the node's own space that is not drawn; none while the distance is 0 or less.
    Vec2 HideFromPosition;
    float HideDistance = 0;
    /// Scrolls the picture, in repeats.
    Vec2 TextureOffset;

    /// The renderer's colour alone, unlit, in the shape of its picture. For outlines.
    static Material Silhouette() { return {.Shading = engine::Shading::Silhouette, .Lit = false}; }
    static Material Unlit() { return {.Lit = false}; }
    /// For flames, sparks and beams.
    static Material Glowing() { return {.Additive = true, .Lit = false}; }

    Paint ToPaint() const {
        return {.Tint = Color,
                .Shading = Shading,
                .Additive = Additive,
                .Lit = Lit,
                .Ignited = StartBurning,
                .Charred = StopBurning,
                .HideCenter = HideFromPosition,
                .HideRadius = HideDistance};
    }
};

}  // namespace engine
