#pragma once

#include "engine/render/textures/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Where the part of an image that `FillAmount` leaves begins.
enum class FillFrom { Left, Right, Bottom, Top, TopClockwise, TopAnticlockwise };

/// A tinted sprite that fills its rectangle, nine-sliced when the sprite has a border. Without a sprite it is
/// a plain rectangle.
class UiImage final : public Graphic {
public:
    SpritePtr Sprite;
    /// Shown in place of `Sprite` while it is set.
    SpritePtr OverrideSprite;
    /// Fits the sprite inside the rectangle, centred, instead of stretching it. Without a sprite nothing is drawn.
    bool PreserveAspect = false;
    /// Units to one pixel of a sliced sprite's border.
    float BorderScale = 1;
    /// How much of it is drawn, from 0 to 1.
    float FillAmount = 1;
    engine::FillFrom FillFrom = engine::FillFrom::Left;

    const SpritePtr& ShownSprite() const { return OverrideSprite ? OverrideSprite : Sprite; }

    /// Gives the rectangle the sprite's size in pixels.
    void SetNativeSize();

    void Draw(DrawList& list, const Affine& transform, engine::Color color) override;
};

}  // namespace engine
