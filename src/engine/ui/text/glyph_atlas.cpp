#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"

namespace engine {
namespace {

constexpr int PageSide = 1024;
/// The clear pixels around a glyph, which smooth its edges and keep its neighbours out.
constexpr int Margin = 2;

/// No step is more than 1.5 times the one before. With the oversampling, a screen pixel then never covers more
/// than the two by two texels that smooth filtering reads.
constexpr std::array RasterSizes = {8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256};
constexpr float Oversampling = 4.0f / 3;

int RasterSizeFor(float pixelsPerEm) {
    const auto found = std::ranges::find_if(RasterSizes, [=](int size) { return size >= pixelsPerEm * Oversampling; });
    return found == RasterSizes.end() ? RasterSizes.back() : *found;
}

}  // namespace

const Glyph& GlyphAtlas::Find(char32_t character, FontWeight weight, float pixelsPerEm) {
    const int size = RasterSizeFor(pixelsPerEm);
    const std::uint64_t key =
        (static_cast<std::uint64_t>(size) << 40) | (static_cast<std::uint64_t>(weight) << 32) | character;
    const auto [entry, added] = _glyphs.try_emplace(key);
    if (added) {
        entry->second = Add(PerRun<FontLibrary>().Rasterize(character, weight, size), size);
    }
    return entry->second;
}

Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap, int pixelsPerEm) {
    if (bitmap.Coverage.empty()) {
        return {};
    }
    const PixelRect place = Reserve({bitmap.Width + (2 * Margin), bitmap.Height + (2 * Margin)});
    Texture& page = *_pages.back().Texture;
    for (std::ptrdiff_t row = 0; row < bitmap.Height; ++row) {
        std::copy_n(bitmap.Coverage.begin() + (row * bitmap.Width), bitmap.Width,
                    page.Bytes().begin() + ((place.Y + Margin + row) * PageSide) + place.X + Margin);
    }
    page.Apply();

    const Vec2 size(place.Width, place.Height);
    const Vec2 corner(bitmap.Left - Margin, bitmap.Bottom - Margin);
    const auto em = static_cast<float>(pixelsPerEm);
    return {&page, Rect::FromCorner(Vec2(place.X, place.Y) / page.Size(), size / page.Size()),
            Rect::FromCorner(corner / em, size / em)};
}

PixelRect GlyphAtlas::Reserve(PixelSize size) {
    if (const auto place = _pages.empty() ? std::nullopt : _pages.back().Packer.Place(size)) {
        return *place;
    }
    _pages.push_back({Texture::Create(PageSide, PageSide, {.Format = PixelFormat::Alpha}), {PageSide, PageSide}});
    return _pages.back().Packer.Place(size).value();
}

}  // namespace engine
