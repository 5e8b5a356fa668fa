#pragma once

#include <cstdint>
#include <span>

#include "engine/render/textures/texture.h"
#include "game/common/prelude.h"

namespace plonx {

/// Fades a round patch out of an atlas of alpha bytes, most at its centre. A hundred pixels are less work than a
/// hand-over to another thread, so it runs where it is made.
struct SpriteDissolveJob {
    /// In rows from the bottom.
    std::span<std::uint8_t> Pixels;
    /// The patch starts inside this, though it may end outside.
    PixelRect SpriteRect;
    int TextureWidth = 0;
    int TextureHeight = 0;
    /// The opacity taken at the centre; above 1 it clears a disc.
    float DestroyStrength = 0;
    /// The patch's width in pixels.
    float DestroyAreaSize = 0;
    Vec2Int DissolveCenter;

    void Execute() const;
};

}  // namespace plonx
