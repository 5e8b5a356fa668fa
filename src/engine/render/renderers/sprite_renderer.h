#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/sprite.h"

namespace engine {

class SpriteMask;

/// Draws a sprite with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    /// A part of a texture whose alpha is stretched over the sprite and multiplies it, which makes holes.
    struct AlphaMap {
        TexturePtr Texture;
        PixelRect Area;
        /// Above 0 a hole has a crisp edge where the alpha passes this value, however coarse the map is.
        float Cutoff = 0;
    };

    // What drawing reads follows the material without a gap, ending with the holes' texture, so that it lies in
    // four cache lines wherever the renderer starts; what only a mask or the holes need comes after it.
    engine::Color Color;
    /// Mirror the picture about its pivot.
    bool FlipX = false;
    bool FlipY = false;
    /// Shows it only through `Mask` or, while that is empty, through the nearest mask above its node.
    /// Without any it is drawn whole.
    bool Masked = false;
    /// How the picture fills a size given by `SetSize`.
    SpriteFill Fill = SpriteFill::Stretch;

private:
    std::optional<Vec2> _size;
    SpritePtr _sprite;
    /// Follows the sprite, and is emptied whenever it or the size changes.
    StretchedImage _lastImage;

public:
    /// Not used while it has no texture, or while the sprite is shown through a mask.
    AlphaMap Holes;
    Ref<SpriteMask> Mask;

    /// Raised when `SetSprite` changes the sprite.
    Event<SpriteRenderer&> OnSpriteChanged;

    /// Null draws nothing.
    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// In the node's units: the sprite's own, until another is set.
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) {
        _size = size;
        _lastImage = {};
    }

    /// The rectangle that the picture fills before it is flipped.
    Rect Area() const;
    /// Scales by -1 along the flipped axes.
    Affine FlipTransform() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& transform, const engine::Material& material) override;

private:
    /// Draws it where it is a plain sprite whose kept image serves, and gives whether it did; otherwise it has drawn
    /// nothing.
    [[gnu::always_inline]] bool DrawAsBefore(DrawList& list, const Affine& transform, const engine::Material& material);
    /// Draws it in any case.
    [[gnu::noinline]] void DrawAnyhow(DrawList& list, const Affine& transform, const engine::Material& material);
    /// The mask that it is shown through, while it is `Masked`.
    const SpriteMask* FindMask() const;
};

}  // namespace engine
