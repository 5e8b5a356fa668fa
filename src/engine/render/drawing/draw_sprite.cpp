#include "engine/render/drawing/draw_sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/drawing/draw_list_inline.h"
#include "engine/render/drawing/draw_sprite_inline.h"
#include "engine/render/textures/sprite.h"
#include "engine/render/textures/sprite_atlas.h"

namespace engine {

namespace {

using draw_sprite_inline::Keeps;

/// Where a sprite is cut along one axis: positions, and the picture's pixels that lie there.
class Cuts {
public:
    struct Cut {
        float Position = 0;
        float Pixel = 0;
    };

    /// Borders that do not fit shrink until they meet.
    Cuts(float from, float to, float pixels, float lowBorder, float highBorder, float unitsPerPixel) {
        const float length = to - from;
        const float borders = lowBorder + highBorder;
        _scale = borders > 0 ? std::min(unitsPerPixel, std::abs(length) / borders) : std::abs(length) / pixels;
        const float step = _scale * Sign(length);
        _cuts[_count++] = {from, 0};
        if (lowBorder > 0) {
            _cuts[_count++] = {from + lowBorder * step, lowBorder};
        }
        if (highBorder > 0) {
            _cuts[_count++] = {to - highBorder * step, pixels - highBorder};
        }
        _cuts[_count++] = {to, pixels};
    }

    /// Reaches this many of the picture's pixels further at both ends.
    void Extend(float margin) {
        Extend(_cuts[0], _cuts[1], margin);
        Extend(_cuts[_count - 1], _cuts[_count - 2], margin);
    }

    /// The size of a pixel of the picture, in its border if it has one.
    float Scale() const { return _scale; }
    std::size_t PieceCount() const { return _count - 1; }
    const Cut& operator[](std::size_t index) const { return _cuts[index]; }

private:
    static void Extend(Cut& end, const Cut& inner, float margin) {
        const float pixels = std::abs(end.Pixel - inner.Pixel);
        if (pixels <= 0) {
            return;
        }
        end = {Mix(inner.Position, end.Position, 1 + margin / pixels),
               Mix(inner.Pixel, end.Pixel, 1 + margin / pixels)};
    }

    std::array<Cut, 4> _cuts;
    std::size_t _count = 0;
    float _scale = 0;
};

/// A quad, or what the four sides of a mask have left of one.
struct Piece {
    std::array<MeshVertex, 8> Corners;
    std::size_t Count = 0;
};

/// Keeps the part whose mask coordinates lie on the inward side of a line through `point`.
Piece Clipped(const Piece& piece, Vec2 point, Vec2 inwards) {
    Piece kept;
    const auto keep = [&](const MeshVertex& corner) {
        if (kept.Count < kept.Corners.size()) {
            kept.Corners[kept.Count++] = corner;
        }
    };
    for (std::size_t i = 0; i < piece.Count; ++i) {
        const MeshVertex& from = piece.Corners[i];
        const MeshVertex& to = piece.Corners[(i + 1) % piece.Count];
        const float fromDepth = Dot(from.MaskUv - point, inwards);
        const float toDepth = Dot(to.MaskUv - point, inwards);
        if (fromDepth >= 0) {
            keep(from);
        }
        if ((fromDepth >= 0) == (toDepth >= 0)) {
            continue;
        }
        const float t = fromDepth / (fromDepth - toDepth);
        keep({Mix(from.Position, to.Position, t), Mix(from.Uv, to.Uv, t), from.Color, Mix(from.MaskUv, to.MaskUv, t)});
    }
    return kept;
}

void DrawWithin(DrawList& list, const Piece& whole, std::span<const Triangle> triangles, const Affine& transform,
                const Paint& paint) {
    for (const Triangle& triangle : triangles) {
        Piece piece = whole;
        for (std::size_t i = 0; i < triangle.size() && piece.Count > 0; ++i) {
            piece = Clipped(piece, triangle[i], Perpendicular(triangle[(i + 1) % triangle.size()] - triangle[i]));
        }
        if (piece.Count > 0) {
            list.AddFan(std::span(piece.Corners).first(piece.Count), transform, paint);
        }
    }
}

Rect GrownByShare(const Rect& rect, Vec2 share) {
    const Vec2 margin = rect.Size() * share;
    return {rect.Min - margin, rect.Max + margin};
}

void DrawMaskedPiece(DrawList& list, const Rect& area, const Rect& uv, const MaskPlacement& mask,
                     const Affine& transform, const Paint& paint) {
    std::array<MeshVertex, 4> quad = QuadCorners(area, uv);
    for (MeshVertex& corner : quad) {
        corner.MaskUv = mask.ToUv.Point(corner.Position);
    }
    if (!mask.Limit && mask.Triangles.empty()) {
        // Nearly every masked piece, such as a wounded part's, is a whole quad.
        const std::array<Vec2, 4> maskUvs{quad[0].MaskUv, quad[1].MaskUv, quad[2].MaskUv, quad[3].MaskUv};
        list.AddQuadInline(area, uv, &maskUvs, list.ToPixels(transform), paint);
        return;
    }
    Piece piece{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
    if (!mask.Limit) {
        DrawWithin(list, piece, mask.Triangles, transform, paint);
        return;
    }
    // Beyond its limit a mask's atlas holds other pictures, so the quad is cut there.
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        piece = Clipped(Clipped(piece, mask.Limit->Min, axis), mask.Limit->Max, -axis);
    }
    list.AddFan(std::span(piece.Corners).first(piece.Count), transform, paint);
}

/// Inline, since most pieces have no mask. `toPixels` is `list.ToPixels(transform)`, which the pieces of a sprite
/// share.
[[gnu::always_inline]] inline void DrawPiece(DrawList& list, const Rect& area, const Rect& uv,
                                             const std::optional<MaskPlacement>& mask, const Affine& transform,
                                             const Affine& toPixels, const Paint& paint) {
    if (mask) {
        DrawMaskedPiece(list, area, uv, *mask, transform, paint);
    } else {
        list.AddQuadInPixels(area, uv, toPixels, paint);
    }
}

void DrawRepeating(DrawList& list, const Sprite& sprite, const SpriteLayout& layout, const Affine& transform,
                   Paint& paint) {
    const Vec2 pixelSize = layout.Area.Size() / sprite.PixelSize();
    const Vec2 repeats = layout.Fill == SpriteFill::Tiled ? pixelSize / layout.UnitsPerPixel : Vec2{1, 1};
    const Vec2 scale = glm::abs(pixelSize / repeats);
    const SpriteImage image =
        sprite.RepeatingImage(list.PixelScale(transform) * std::max(scale.x, scale.y), TextureWrap::Repeat);
    paint.Texture = image.Texture;
    DrawPiece(list, layout.Area, Rect::FromCorner(layout.UvOffset, repeats), layout.Mask, transform,
              list.ToPixels(transform), paint);
}

/// What a stretched sprite in this area, of this extent, is drawn with at this magnification, with the atlas in this
/// era.
StretchedImage FindStretched(const Sprite& sprite, const Rect& area, float extent, float magnification,
                             std::uint64_t era) {
    const SpriteImage image = sprite.Image(magnification);
    const Vec2 margin = image.Margin / sprite.PixelSize();
    return {.Era = era,
            .Magnification = magnification,
            .Version = SpriteAtlas::Get().Version(),
            .Level = SpriteAtlas::LevelFor(magnification),
            .Extent = extent,
            .Texture = image.Texture,
            .Area = GrownByShare(area, margin),
            .Uv = GrownByShare(image.Uv, margin)};
}

/// Inline, since nearly every sprite is stretched.
[[gnu::always_inline]] inline void DrawStretched(DrawList& list, const Sprite& sprite, const Rect& area,
                                                 const MaskPlacement* mask, const Affine& transform, Paint& paint,
                                                 StretchedImage* last) {
    // The quad is drawn with the map to pixels that its magnification is worked out from.
    const Affine toPixels = list.ToPixels(transform);
    const Vec2 pixelSize = area.Size() / sprite.PixelSize();
    const float extent = std::max(std::abs(pixelSize.x), std::abs(pixelSize.y));
    const float magnification = DrawList::PixelScaleIn(toPixels) * extent;
    StretchedImage found;
    if (!last) {
        found = FindStretched(sprite, area, extent, magnification, SpriteAtlas::Get().Era());
        last = &found;
    } else if (!Keeps(*last, magnification, SpriteAtlas::Get())) {
        *last = FindStretched(sprite, area, extent, magnification, SpriteAtlas::Get().Era());
    }
    paint.Texture = last->Texture;
    if (mask) {
        DrawMaskedPiece(list, last->Area, last->Uv, *mask, transform, paint);
    } else {
        list.AddQuadInline(last->Area, last->Uv, toPixels, paint);
    }
}

void DrawSliced(DrawList& list, const Sprite& sprite, const SpriteLayout& layout, const Affine& transform,
                Paint& paint) {
    const Rect& area = layout.Area;
    const Vec2 pixels = sprite.PixelSize();
    const SpriteBorder& border = sprite.Border();
    Cuts columns(area.Min.x, area.Max.x, pixels.x, border.Left, border.Right, layout.UnitsPerPixel);
    Cuts rows(area.Min.y, area.Max.y, pixels.y, border.Bottom, border.Top, layout.UnitsPerPixel);

    const SpriteImage image = sprite.Image(list.PixelScale(transform) * std::max(columns.Scale(), rows.Scale()));
    paint.Texture = image.Texture;
    columns.Extend(image.Margin);
    rows.Extend(image.Margin);

    const Vec2 uvPerPixel = image.Uv.Size() / pixels;
    const auto positionAt = [&](std::size_t x, std::size_t y) { return Vec2{columns[x].Position, rows[y].Position}; };
    const auto uvAt = [&](std::size_t x, std::size_t y) {
        return image.Uv.Min + Vec2{columns[x].Pixel, rows[y].Pixel} * uvPerPixel;
    };
    const Affine toPixels = list.ToPixels(transform);
    for (std::size_t y = 0; y < rows.PieceCount(); ++y) {
        for (std::size_t x = 0; x < columns.PieceCount(); ++x) {
            DrawPiece(list, {positionAt(x, y), positionAt(x + 1, y + 1)}, {uvAt(x, y), uvAt(x + 1, y + 1)}, layout.Mask,
                      transform, toPixels, paint);
        }
    }
}

}  // namespace

Affine MapBetween(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {{scale.x, 0}, {0, scale.y}, to.Min - from.Min * scale};
}

void DrawSprite(DrawList& list, const Sprite& sprite, const SpriteLayout& layout, const Affine& transform, Paint paint,
                StretchedImage* last) {
    DrawSpriteWith(list, sprite, layout, transform, paint, last);
}

void DrawSpriteWith(DrawList& list, const Sprite& sprite, const SpriteLayout& layout, const Affine& transform,
                    Paint& paint, StretchedImage* last) {
    if (layout.Area.Width() == 0 || layout.Area.Height() == 0) {
        return;
    }
    if (layout.Fill == SpriteFill::Tiled || layout.UvOffset != Vec2{}) {
        DrawRepeating(list, sprite, layout, transform, paint);
    } else if (layout.Fill == SpriteFill::Sliced) {
        DrawSliced(list, sprite, layout, transform, paint);
    } else {
        DrawStretched(list, sprite, layout.Area, layout.Mask ? &*layout.Mask : nullptr, transform, paint, last);
    }
}

bool DrawKeptStretchedSprite(DrawList& list, const Affine& transform, Paint& paint, StretchedImage& last) {
    return DrawKeptStretchedSpriteInline(list, list.ToPixels(transform), paint, last);
}

void DrawStretchedSprite(DrawList& list, const Sprite& sprite, const Rect& area, const Affine& transform, Paint& paint,
                         StretchedImage& last) {
    if (area.Width() == 0 || area.Height() == 0) {
        return;
    }
    DrawStretched(list, sprite, area, nullptr, transform, paint, &last);
}

}  // namespace engine
