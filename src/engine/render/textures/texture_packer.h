#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/textures/texture.h"

namespace engine {

struct PixelSize {
    int Width = 0;
    int Height = 0;
};

/// Where a list of rectangles lies in an atlas whose sides are powers of two.
struct PackedLayout {
    int Width = 0;
    int Height = 0;
    /// One for each size that was given, in the same order.
    std::vector<PixelRect> Rects;
};

/// Lays rectangles out in the smallest atlas that takes them, `padding` pixels apart; nothing when no
/// atlas up to `maxSide` does. Saved data is indexed by atlas pixel, so the layout must never change.
std::optional<PackedLayout> PackRects(std::span<const PixelSize> sizes, int padding, int maxSide = Texture::MaxSide);

/// Hands out space in a fixed area, row by row from the bottom, as rectangles arrive.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    /// Nothing when there is no room left for this size.
    std::optional<PixelRect> Place(PixelSize size);

private:
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    Shelf* FindShelf(PixelSize size);

    int _width;
    int _height;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
