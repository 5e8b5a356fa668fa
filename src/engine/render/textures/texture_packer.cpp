/*
 * Packs rectangles onto shelves, which are rows as tall as the first rectangle put on them.
 * `PackRects` knows all sizes beforehand, so it sorts them and tries ever larger atlases, each
 * with a new `ShelfPacker`. Used directly, the packer places sizes as they come and never takes
 * space back.
 */
#include "engine/render/textures/texture_packer.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

std::optional<PackedLayout> TryLayout(std::span<const PixelSize> sizes, std::span<const std::size_t> order, int padding,
                                      PixelSize atlas) {
    PackedLayout layout{atlas.Width, atlas.Height, std::vector<PixelRect>(sizes.size())};
    // Padding is needed only between rectangles, so it may hang over the atlas's far edges.
    ShelfPacker packer(atlas.Width + padding, atlas.Height + padding);
    for (const std::size_t index : order) {
        const PixelSize size = sizes[index];
        // Two rectangles 15 wide with padding 2 need 34, just what the packer for an atlas of 32
        // offers.
        const std::optional<PixelRect> place = packer.Place({size.Width + padding, size.Height + padding});
        if (!place) {
            return std::nullopt;
        }
        layout.Rects[index] = {place->X, place->Y, size.Width, size.Height};
    }
    return layout;
}

}  // namespace

std::optional<PackedLayout> PackRects(std::span<const PixelSize> sizes, int padding, int maxSide) {
    std::vector<std::size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The index settles ties, as this sort does not promise to keep equal heights in order.
    std::ranges::sort(tallestFirst, {}, [&](std::size_t index) { return std::pair(-sizes[index].Height, index); });

    // The sides grow in turn, 1x1, 2x1, 2x2, 4x2, and the width is never the smaller, so testing
    // it alone bounds both.
    for (PixelSize atlas{1, 1}; atlas.Width <= maxSide;
         (atlas.Height < atlas.Width ? atlas.Height : atlas.Width) *= 2) {
        if (auto layout = TryLayout(sizes, tallestFirst, padding, atlas)) {
            return layout;
        }
    }
    return std::nullopt;
}

std::optional<PixelRect> ShelfPacker::Place(PixelSize size) {
    Shelf* shelf = FindShelf(size);
    if (!shelf) {
        return std::nullopt;
    }
    const PixelRect place{shelf->UsedWidth, shelf->Y, size.Width, size.Height};
    shelf->UsedWidth += size.Width;
    return place;
}

ShelfPacker::Shelf* ShelfPacker::FindShelf(PixelSize size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Height >= size.Height && shelf.UsedWidth + size.Width <= _width;
        if (fits && (!best || shelf.Height < best->Height)) {
            best = &shelf;
        }
    }
    // A shelf over twice as tall is a last resort: with only a shelf of 30 open, a height of 10
    // goes there only when fewer than 10 rows are left for a new one.
    const bool isSnug = best && best->Height <= size.Height * 2;
    if (isSnug || size.Width > _width || _usedHeight + size.Height > _height) {
        return best;
    }

    _shelves.push_back({.Y = _usedHeight, .Height = size.Height});
    _usedHeight += size.Height;
    // The pointer holds only until another shelf is added, which may move them all.
    return &_shelves.back();
}

}  // namespace engine
