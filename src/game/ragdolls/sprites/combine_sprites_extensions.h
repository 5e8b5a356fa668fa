#pragma once

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace engine {
class SpriteRenderer;
}

/// Merges the garments that share a layer of a bone into one picture.
namespace plonx::CombineSpritesExtensions {

/// How finely garments are merged: enough to stay sharp when a character fills the screen.
inline constexpr float MergedPixelsPerUnit = 1200;

/// Both textures, centred in a new one that just holds them. The wider is drawn over the other, and `top` when they are
/// equally wide. Pixels are chosen, not blended.
TexturePtr CombineWith(const Texture& bottom, const Texture& top);

/// The merge of two textures of `MergedPixelsPerUnit`, with the pivot of the renderer's sprite.
SpritePtr GetSpriteWithCombinedTextures(const SpriteRenderer& renderer, const Texture& bottom, const Texture& top);
SpritePtr GetSpriteWithCombinedSprites(const SpriteRenderer& renderer, const Sprite& bottom, const Sprite& top);

}  // namespace plonx::CombineSpritesExtensions
