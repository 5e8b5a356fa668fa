/*
 * Copies a material's settings into a paint, except the texture offset, which line and shape
 * renderers pass on themselves.
 */
#include "engine/render/renderers/material.h"

namespace engine {

Paint Material::ToPaint() const {
    return {.Tint = Color,
            .Shading = Shading,
            .Additive = Additive,
            .Lit = Lit,
            .Ignited = StartBurning,
            .Charred = StopBurning,
            .HideCenter = HideFromPosition,
            .HideRadius = HideDistance};
}

}  // namespace engine
