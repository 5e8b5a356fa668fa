#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/drawing/draw_sprite.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// The shape that masked sprite renderers show through. It is not drawn itself. It takes the flips and the size
/// of a sprite renderer on its node that shows the same sprite.
class SpriteMask final : public Component {
public:
    SpritePtr Sprite;
    /// The shape is where the sprite's alpha is above this; at 1 or more nothing shows.
    float AlphaCutoff = 0.5f;
    /// A rectangle in the node's space to stretch the sprite over. Without a sprite it is itself the shape.
    std::optional<Rect> Area;

    /// Makes a polygon in the node's space the shape, in place of sprite and area. It may be concave.
    void SetOutline(std::span<const Vec2> outline);

    /// Whether it is enabled and has a sprite, an area or an outline.
    bool HasShape() const;
    /// Makes `paint` read this mask, for a mesh drawn with `transform`. Nothing when none of it can show.
    std::optional<MaskPlacement> Place(const DrawList& list, const Affine& transform, Paint& paint) const;

private:
    std::vector<Triangle> _triangles;
};

}  // namespace engine
