/*
 * Turns a mask into what a masked draw needs: a map from the mesh's coordinates to the mask's, and
 * the region there that shows. An outline goes before a sprite, and a bare rectangle serves only
 * without either. `Place` relies on `HasShape` being true, since with no outline or area it reads
 * the sprite unchecked.
 */
#include "engine/render/renderers/sprite_mask.h"

#include <algorithm>

#include "engine/core/polygon.h"
#include "engine/render/drawing/draw_shapes.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

/// The least cut-off that a vertex can carry; at 0 the mask would only multiply.
constexpr float LeastCutoff = 1.0f / 255;

}  // namespace

void SpriteMask::SetOutline(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> corners;
    Triangulate(outline, corners);
    _triangles.clear();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Triangle triangle{outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]};
        // Each triangle kept has a positive signed area: a negative one is turned round, and one
        // of zero area is dropped.
        if (SignedArea(triangle) < 0) {
            std::ranges::reverse(triangle);
        }
        if (SignedArea(triangle) > 0) {
            _triangles.push_back(triangle);
        }
    }
}

bool SpriteMask::HasShape() const {
    return IsEnabled() && (Sprite || Area || !_triangles.empty());
}

std::optional<MaskPlacement> SpriteMask::Place(const DrawList& list, const Affine& transform, Paint& paint) const {
    if (!_triangles.empty()) {
        return MaskPlacement{.ToUv = GetNode().DrawMatrix().Inverse() * transform, .Triangles = _triangles};
    }
    const auto* twin = GetNode().GetComponent<SpriteRenderer>();
    const bool followsTwin = !Area && twin && twin->Sprite() == Sprite;
    const Rect area = Area ? *Area : followsTwin ? twin->Area() : Sprite->Bounds();
    const Affine toWorld = GetNode().DrawMatrix() * (followsTwin ? twin->FlipTransform() : Affine{});
    // A map that flattens the area has no inverse, which the next step needs.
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
    // The image's margin goes from picture pixels to texture coordinates: a width of 0.5 over 100
    // pixels with a margin of 2 gives 0.01 on each side.
    const Vec2 margin = image.Uv.Size() / Sprite->PixelSize() * image.Margin;
    return MaskPlacement{MapBetween(area, image.Uv) * toMask, Rect{image.Uv.Min - margin, image.Uv.Max + margin}};
}

}  // namespace engine
