#include "engine/render/renderers/sprite_renderer.h"

#include <cstdint>
#include <cstring>

#include "engine/render/drawing/draw_sprite_inline.h"
#include "engine/render/renderers/sprite_mask.h"
#include "engine/scene/node.h"

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    if (sprite == _sprite) {
        return;
    }
    _sprite = std::move(sprite);
    _lastImage = {};
    OnSpriteChanged.Fire(*this);
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() : Vec2{});
}

Rect SpriteRenderer::Area() const {
    if (!_sprite) {
        return {};
    }
    return _size ? Rect::FromCorner(-_sprite->Pivot() * *_size, *_size) : _sprite->Bounds();
}

Affine SpriteRenderer::FlipTransform() const {
    return {{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}};
}

Rect SpriteRenderer::LocalBounds() const {
    return FlipX || FlipY ? FlipTransform().Bounds(Area()) : Area();
}

void SpriteRenderer::Draw(DrawList& list, const Affine& transform, const engine::Material& material) {
    // Nearly every sprite is plain and draws the image that it drew in the frame before: that is done here, into the
    // batch of the mesh before it with nothing called, and only the rest goes the whole way.
    if (!DrawAsBefore(list, transform, material)) {
        DrawAnyhow(list, transform, material);
    }
}

namespace {

/// Whether both numbers equal zero, of either sign, as `offset == Vec2{}` asks, told from their bits at once: a number
/// equals zero where its bits but the sign are all clear.
bool IsZero(Vec2 offset) {
    constexpr std::uint64_t Signs = 0x80000000'80000000;
    static_assert(sizeof(Vec2) == sizeof(Signs));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &offset, sizeof(bits));
    return (bits & ~Signs) == 0;
}

}  // namespace

bool SpriteRenderer::DrawAsBefore(DrawList& list, const Affine& transform, const engine::Material& material) {
    if (!_sprite || Masked || Holes.Texture || Fill != SpriteFill::Stretch || !IsZero(material.TextureOffset) ||
        material.HideDistance > 0) {
        return false;
    }
    Paint paint = material.ToPaint();
    paint.Tint = paint.Tint * Color;
    if (!(paint.Tint.A > 0)) {
        return false;
    }
    // As the whole way works it out, to the bit.
    Affine toPixels;
    if (FlipX || FlipY) {
        [[clang::always_inline]] toPixels = list.ToPixels(transform * FlipTransform());
    } else {
        toPixels = list.ToPixelsOfUnflipped(transform);
    }
    [[clang::always_inline]] return DrawKeptStretchedSpriteInline(list, toPixels, paint, _lastImage);
}

void SpriteRenderer::DrawAnyhow(DrawList& list, const Affine& transform, const engine::Material& material) {
    Paint paint = material.ToPaint();
    paint.Tint = paint.Tint * Color;
    if (!_sprite || paint.Tint.A <= 0) {
        return;
    }

    const Affine flip = FlipTransform();
    // Most sprites are not flipped, and a map that is known to leave them as they are is cheaper to apply, to the bit.
    const Affine flipped = FlipX || FlipY ? transform * flip : transform * Affine{};
    if (!Masked && !Holes.Texture && Fill == SpriteFill::Stretch && material.TextureOffset == Vec2{}) {
        // Only a hidden disc reads its centre.
        if (paint.HideRadius > 0) {
            paint.HideCenter = flip.Point(paint.HideCenter);
        }
        // What it drew last serves again in most frames, without its area worked out.
        if (!DrawKeptStretchedSprite(list, flipped, paint, _lastImage)) {
            DrawStretchedSprite(list, *_sprite, Area(), flipped, paint, _lastImage);
        }
        return;
    }
    paint.HideCenter = flip.Point(paint.HideCenter);
    SpriteLayout layout{.Area = Area(),
                        .Fill = Fill,
                        // Only a border or a tile is measured in the picture's pixels.
                        .UnitsPerPixel = Fill == SpriteFill::Stretch ? 1 : 1 / _sprite->PixelsPerUnit(),
                        .UvOffset = material.TextureOffset};

    if (const SpriteMask* mask = Masked ? FindMask() : nullptr) {
        layout.Mask = mask->Place(list, flipped, paint);
        if (!layout.Mask) {
            return;
        }
    } else if (Holes.Texture) {
        layout.Mask = {.ToUv = MapBetween(layout.Area, Holes.Texture->UvOf(Holes.Area))};
        paint.Mask = Holes.Texture.get();
        paint.MaskCutoff = Holes.Cutoff;
    }
    DrawSpriteWith(list, *_sprite, layout, flipped, paint, &_lastImage);
}

const SpriteMask* SpriteRenderer::FindMask() const {
    const SpriteMask* mask = Mask.Get();
    if (const Node* parent = GetNode().Parent(); !mask && parent) {
        mask = parent->GetComponentInParent<SpriteMask>();
    }
    return mask && mask->HasShape() ? mask : nullptr;
}

}  // namespace engine
