#pragma once

// What drawing a kept image works out, for the renderer that draws most sprites to have it inline. Only the drawing of
// sprites includes it.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/drawing/draw_list_inline.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/render/textures/sprite_atlas.h"

namespace engine {

namespace draw_sprite_inline {

/// Whether what `last` keeps serves at this magnification, as it is or with the magnification taken in. Compared by
/// their bits, so that a magnification that is not a number finds what it found before too. Another magnification of
/// the same level would find the same image while the atlas has gained none, and keeps it.
[[gnu::always_inline]] inline bool Keeps(StretchedImage& last, float magnification, const SpriteAtlas& atlas) {
    if (last.Era != atlas.Era()) {
        return false;
    }
    if (std::bit_cast<std::uint32_t>(last.Magnification) != std::bit_cast<std::uint32_t>(magnification)) {
        if (last.Version != atlas.Version() || last.Level != SpriteAtlas::LevelFor(magnification)) {
            return false;
        }
        last.Magnification = magnification;
    }
    return true;
}

/// `DrawList::PixelScaleIn(toPixels)`, to the bit, with the squares of both axes' lengths worked out at once.
[[gnu::always_inline]] inline float PixelScaleIn(const Affine& toPixels) {
    using Four = float __attribute__((vector_size(4 * sizeof(float))));
    Four axes;
    std::memcpy(&axes, &toPixels.X, sizeof(axes));
    const Four squares = axes * axes;
    const Four lengths = squares + __builtin_shufflevector(squares, squares, 1, 0, 3, 2);
    return std::sqrt(std::max(lengths[0], lengths[2]));
}

}  // namespace draw_sprite_inline

/// What `DrawKeptStretchedSprite` does, inline, given `list.ToPixels(transform)`: a quad that takes the slots of the
/// mesh before it in the open batch, as nearly every sprite's does, calls nothing.
[[gnu::always_inline]] inline bool DrawKeptStretchedSpriteInline(DrawList& list, const Affine& toPixels, Paint& paint,
                                                                 StretchedImage& last) {
    // Nothing is kept while there is no atlas, which only drawing makes.
    const SpriteAtlas* atlas = PerRunIfMade<SpriteAtlas>();
    // The same product as the image was found with, to the bit.
    if (!atlas || !draw_sprite_inline::Keeps(last, draw_sprite_inline::PixelScaleIn(toPixels) * last.Extent, *atlas)) {
        return false;
    }
    paint.Texture = last.Texture;
    if (!list.AddQuadToOpenBatch(last.Area, last.Uv, toPixels, paint)) {
        // Copies, so that the paint and the map need be in memory only on this way.
        const Paint copy = paint;
        const Affine map = toPixels;
        list.AddQuadInPixels(last.Area, last.Uv, map, copy);
    }
    return true;
}

}  // namespace engine
