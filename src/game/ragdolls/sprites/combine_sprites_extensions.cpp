/*
 * Merges two garments by drawing both at the same density and then choosing, pixel by pixel, which
 * one shows. The result takes its pivot from the renderer's current sprite.
 */
#include "game/ragdolls/sprites/combine_sprites_extensions.h"

#include "engine/render/renderers/sprite_renderer.h"

namespace plonx::CombineSpritesExtensions {
namespace {

// Shifts canvas coordinates into the source. A source 4 wide on a canvas 10 wide starts at x = 3,
// so x = 0 asks for pixel -3, outside the source. With an odd difference the spare pixel falls at
// the high end.
Color32 CentredPixel(const Texture& source, const Texture& canvas, int x, int y) {
    return source.Pixel(x - (canvas.Width() - source.Width()) / 2, y - (canvas.Height() - source.Height()) / 2);
}

// A side thinner than half a pixel would round to 0, hence the minimum of 1.
TexturePtr PixelsOf(const Sprite& sprite) {
    const Vec2 size = sprite.Size() * MergedPixelsPerUnit;
    return sprite.Rasterize(std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1));
}

}  // namespace

TexturePtr CombineWith(const Texture& bottom, const Texture& top) {
    const bool isTopInFront = top.Width() >= bottom.Width();
    const Texture& front = isTopInFront ? top : bottom;
    const Texture& behind = isTopInFront ? bottom : top;

    TexturePtr merged =
        Texture::Create(front.Width(), std::max(bottom.Height(), top.Height()), {.Filter = TextureFilter::Mipmapped});
    for (int y = 0; y < merged->Height(); ++y) {
        for (int x = 0; x < merged->Width(); ++x) {
            const Color32 pixel = CentredPixel(front, *merged, x, y);
            // Even an alpha of 1 in front hides an opaque pixel behind.
            merged->SetPixel(x, y, pixel.A > 0 ? pixel : CentredPixel(behind, *merged, x, y));
        }
    }
    merged->Apply();
    return merged;
}

SpritePtr GetSpriteWithCombinedTextures(const SpriteRenderer& renderer, const Texture& bottom, const Texture& top) {
    SpriteSettings settings{.PixelsPerUnit = MergedPixelsPerUnit};
    if (renderer.Sprite()) {
        settings.Pivot = renderer.Sprite()->Pivot();
    }
    return Sprite::FromTexture(CombineWith(bottom, top), settings);
}

SpritePtr GetSpriteWithCombinedSprites(const SpriteRenderer& renderer, const Sprite& bottom, const Sprite& top) {
    return GetSpriteWithCombinedTextures(renderer, *PixelsOf(bottom), *PixelsOf(top));
}

}  // namespace plonx::CombineSpritesExtensions
