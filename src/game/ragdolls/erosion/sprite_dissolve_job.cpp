/*
 * Lowers the alpha bytes in a square of the atlas around a hit, the loss falling from full
 * strength at the centre to nothing at half the patch's width.
 */
#include "game/ragdolls/erosion/sprite_dissolve_job.h"

namespace plonx {
namespace {

constexpr float OpaqueByte = 255;

/// In 64 bits, because the centre of a hit far from the sprite may be any integer.
int PatchStart(std::int64_t center, int side, int rectStart, int rectLength) {
    // Near the lower edge the patch is moved, not shortened: a centre of 3 and a side of 10 give
    // -2, which becomes 0 in a rectangle that starts at 0.
    return static_cast<int>(
        std::clamp<std::int64_t>(center - side / 2, rectStart, rectStart + std::max(rectLength - 1, 0)));
}

}  // namespace

void SpriteDissolveJob::Execute() const {
    const int side = CeilToInt(DestroyAreaSize);
    const int left = PatchStart(DissolveCenter.x, side, SpriteRect.X, SpriteRect.Width);
    const int bottom = PatchStart(DissolveCenter.y, side, SpriteRect.Y, SpriteRect.Height);
    const int right = std::min(left + side, TextureWidth);
    const int top = std::min(bottom + side, TextureHeight);

    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            std::uint8_t& alpha = Pixels[static_cast<std::size_t>(y) * TextureWidth + x];
            const float remoteness = Distance(Vec2(x, y), Vec2(DissolveCenter)) / (DestroyAreaSize / 2);
            // At strength 0.5 a pixel halfway to the rim loses 0.25, so 255 becomes 191; the
            // corners of the square lose nothing.
            const float eroded = static_cast<float>(alpha) / OpaqueByte - DestroyStrength * (1 - Clamp01(remoteness));
            alpha = static_cast<std::uint8_t>(RoundToInt(Clamp01(eroded) * OpaqueByte));
        }
    }
}

}  // namespace plonx
