#include "engine/render/renderers/sprite_mask.h"

#include <algorithm>

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

/// The least cut-off that a vertex can carry; at 0 the mask would only multiply.
constexpr float LeastCutoff = 1.0f / 255;

}  // namespace

bool SpriteMask::HasShape() const {
    return IsEnabled() && (Sprite || Area);
}

std::optional<MaskPlacement> SpriteMask::Place(const DrawList& list, const Affine& transform, Paint& paint) const {
    const auto* twin = GetNode().GetComponent<SpriteRenderer>();
    const bool followsTwin = !Area && twin && twin->Sprite() == Sprite;
    const Rect area = Area ? *Area : followsTwin ? twin->Area() : Sprite->Bounds();
    const Affine toWorld = GetNode().DrawMatrix() * (followsTwin ? twin->FlipTransform() : Affine{});
    if (AlphaCutoff >= 1 || toWorld.Determinant() * area.Width() * area.Height() == 0) {
        return std::nullopt;
    }

    const Affine toMask = toWorld.Inverse() * transform;
    if (!Sprite) {
        return MaskPlacement{toMask, area};
    }

    const Vec2 pixelSize = area.Size() / Sprite->PixelSize();
    const SpriteImage image = Sprite->Image(list.PixelScale(toWorld) * std::max(pixelSize.x, pixelSize.y));
    paint.Mask = image.Texture;
    paint.MaskCutoff = std::max(AlphaCutoff, LeastCutoff);
    const Vec2 margin = image.Uv.Size() / Sprite->PixelSize() * image.Margin;
    return MaskPlacement{MapBetween(area, image.Uv) * toMask, Rect{image.Uv.Min - margin, image.Uv.Max + margin}};
}

}  // namespace engine
