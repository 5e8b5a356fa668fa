#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

class Sprite;

/// How a sprite fills an area of another size than its own.
enum class SpriteFill {
    Stretch,
    /// The border keeps its size and the middle stretches.
    Sliced,
    /// The picture repeats from the bottom left.
    Tiled,
};

using Triangle = std::array<Vec2, 3>;

/// Where the paint's mask lies over a sprite.
struct MaskPlacement {
    /// From the sprite's space to the mask texture's coordinates.
    Affine ToUv;
    /// The part of the mask texture outside which nothing is drawn; nothing means no limit.
    std::optional<Rect> Limit;
    /// In place of a limit: anticlockwise triangles in those coordinates, outside which nothing is drawn.
    std::span<const Triangle> Triangles;
};

struct SpriteLayout {
    /// The rectangle to fill, before the transform.
    Rect Area;
    SpriteFill Fill = SpriteFill::Stretch;
    /// The size of one of the picture's pixels in a sliced border or a tile, in the area's units.
    float UnitsPerPixel = 1;
    /// Scrolls the picture, in repeats.
    Vec2 UvOffset;
    std::optional<MaskPlacement> Mask;
};

/// The map that lays one rectangle, which must have an area, over another.
Affine MapBetween(const Rect& from, const Rect& to);

/// What a stretched sprite was last drawn with: its image at one magnification, and the rectangles that the image
/// fills and reads. The same sprite in the same area gives them again at that magnification until the atlas is
/// cleared. What has never been drawn holds nothing.
struct StretchedImage {
    std::uint64_t Era = 0;
    float Magnification = 0;
    /// The atlas's version once the image was found: while it stays, a magnification of the same level finds it too.
    std::uint32_t Version = 0;
    /// The atlas's level for the magnification.
    int Level = 0;
    /// How many of the picture's pixels one unit of the area holds, along its more crowded axis: the magnification
    /// is this times the pixels that a unit covers.
    float Extent = 0;
    const engine::Texture* Texture = nullptr;
    Rect Area;
    Rect Uv;
};

/// Adds a sprite with smooth edges, as sharp as its size on screen needs. The paint's texture is ignored. `last`, for
/// a sprite drawn in the same area frame after frame, keeps what a stretched one found, and must be emptied when the
/// sprite or the area changes.
void DrawSprite(DrawList& list, const Sprite& sprite, const SpriteLayout& layout, const Affine& transform, Paint paint,
                StretchedImage* last = nullptr);
/// The same, drawing with `paint` itself, whose texture it sets, rather than with a copy.
void DrawSpriteWith(DrawList& list, const Sprite& sprite, const SpriteLayout& layout, const Affine& transform,
                    Paint& paint, StretchedImage* last = nullptr);
/// What `DrawSpriteWith` does for a sprite that is stretched over the area without a mask or an offset, which most
/// sprites are, without a layout to look through.
void DrawStretchedSprite(DrawList& list, const Sprite& sprite, const Rect& area, const Affine& transform, Paint& paint,
                         StretchedImage& last);
/// Draws what `DrawStretchedSprite` would where `last` keeps an image that serves at the magnification, which needs
/// neither the sprite nor its area, and gives whether it did; otherwise it draws nothing.
bool DrawKeptStretchedSprite(DrawList& list, const Affine& transform, Paint& paint, StretchedImage& last);

}  // namespace engine
