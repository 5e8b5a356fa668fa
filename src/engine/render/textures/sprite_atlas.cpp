/*
 * Finds or makes a texture region for a vector picture at the magnification it is seen at. A
 * request goes from the picture's entry to a level and that level's slot; on a miss it reserves
 * room on a shared page or opens a separate texture. Only a patch that rasterizes later is added,
 * so no pixels are made here. Images hold plain pointers to textures that the atlas owns, until it
 * is cleared.
 */
#include "engine/render/textures/sprite_atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/render/textures/vector_picture.h"

namespace engine {

namespace {

constexpr int PageSide = 2048;
/// One texel of the smallest mip level.
constexpr int Padding = Texture::PatchAlignment;
/// How many sharper levels can stand in for one, through their mipmaps.
constexpr int StandInLevels = 1;
constexpr int MaxPicturePixels = 6'000'000;
constexpr std::size_t PixelBudget = 56'000'000;

// The upper clamp lies above the texture limit, so an oversized picture still fails the test in
// `SharpestLevelOf`, while 8192 * 8192 stays within an int.
PixelSize SizeAt(const VectorPicture& picture, int level) {
    const auto side = [&](float ownSide) {
        return static_cast<int>(
            std::clamp<float>(std::round(ownSide * SpriteAtlas::ScaleOf(level)), 1, Texture::MaxSide * 2));
    };
    return {side(picture.Size().x), side(picture.Size().y)};
}

// Adds the border on both sides and rounds up to the patch alignment: 30 becomes 38, then 40.
int Padded(int side) {
    return (side + 2 * Padding + Texture::PatchAlignment - 1) / Texture::PatchAlignment * Texture::PatchAlignment;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

SpriteImage SpriteAtlas::Image(const std::shared_ptr<const VectorPicture>& picture, std::optional<TextureWrap> wrap,
                               float magnification) {
    return ImageIn(EntryOf(picture), wrap, magnification);
}

// While the eras match, `picture` is not looked at: the entry comes straight from `place`, without
// a map lookup.
SpriteImage SpriteAtlas::Image(const std::shared_ptr<const VectorPicture>& picture, std::optional<TextureWrap> wrap,
                               float magnification, AtlasPlace& place) {
    // The map's entries stay where they are until it is cleared, which changes the era.
    if (place._era != _era) {
        place._entry = &EntryOf(picture);
        place._era = _era;
    }
    return ImageIn(*static_cast<Entry*>(place._entry), wrap, magnification);
}

SpriteImage SpriteAtlas::ImageIn(Entry& entry, std::optional<TextureWrap> wrap, float magnification) {
    Levels& levels = entry.Images[wrap ? static_cast<std::size_t>(*wrap) + 1 : 0];
    const int wanted = std::max(LevelFor(magnification), entry.SharpestLevel);
    // The wanted level goes first, then the next sharper one, so an existing level 2 serves a
    // request for level 3 without a new image.
    for (int level = wanted; level >= std::max(wanted - StandInLevels, 0); --level) {
        if (const SpriteImage& image = levels[static_cast<std::size_t>(level)]; image.Texture) {
            return image;
        }
    }
    ++_version;
    return levels[static_cast<std::size_t>(wanted)] = wrap ? AddAlone(entry, wanted, *wrap) : AddToPage(entry, wanted);
}

void SpriteAtlas::Trim() {
    // Whole textures count, however empty: thirteen pages make 54,525,952 pixels and stay, a
    // fourteenth goes over.
    if (_pixelCount > PixelBudget) {
        Clear();
    }
}

std::uint64_t SpriteAtlas::NextEra() {
    static std::atomic<std::uint64_t> eras{0};
    return ++eras;
}

int SpriteAtlas::SharpestLevelOf(const VectorPicture& picture) {
    // A 1000 by 1000 picture would have 16,000,000 pixels at level 0, so it starts at level 1 with
    // 4,000,000. If no level passes, the last is used anyway.
    for (int level = 0; level < LevelCount; ++level) {
        const auto [width, height] = SizeAt(picture, level);
        if (Padded(std::max(width, height)) <= Texture::MaxSide && width * height <= MaxPicturePixels) {
            return level;
        }
    }
    return LevelCount - 1;
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const std::shared_ptr<const VectorPicture>& picture) {
    const auto [place, isNew] = _entries.try_emplace(picture.get());
    Entry& entry = place->second;
    if (isNew) {
        // Holding the picture keeps its address from being reused by another while that address is
        // the map's key.
        entry.Picture = picture;
        entry.SharpestLevel = SharpestLevelOf(*picture);
    }
    return entry;
}

SpriteImage SpriteAtlas::AddAlone(const Entry& entry, int level, TextureWrap wrap) {
    const PixelSize size = SizeAt(*entry.Picture, level);
    const TexturePtr texture = NewTexture(size, wrap);
    texture->AddPatch(
        {.Paint = [picture = entry.Picture, size] { return picture->Rasterize(size.Width, size.Height); }});
    return {.Texture = texture.get(), .Uv = Rect{{0, 0}, {1, 1}}};
}

SpriteImage SpriteAtlas::AddToPage(const Entry& entry, int level) {
    const PixelSize size = SizeAt(*entry.Picture, level);
    const PixelSize padded{Padded(size.Width), Padded(size.Height)};
    const auto [texture, place] = Reserve(padded);
    texture->AddPatch({place.X, place.Y, [picture = entry.Picture, size, padded] {
                           TexturePtr patch = Texture::Create(padded.Width, padded.Height);
                           patch->Paste(*picture->Rasterize(size.Width, size.Height), Padding, Padding);
                           return patch;
                       }});

    const Vec2 corner = ToVec2(place.X + Padding, place.Y + Padding);
    const Vec2 texels = ToVec2(size.Width, size.Height);
    // In the picture's own units, so the margin is half the padding in those units: 4 for a 100 by
    // 100 picture made 50 texels wide.
    const Vec2 texelSize = entry.Picture->Size() / texels;
    return {.Texture = texture,
            .Uv = Rect{corner / texture->Size(), (corner + texels) / texture->Size()},
            .Margin = std::min(texelSize.x, texelSize.y) * Padding / 2};
}

std::pair<Texture*, PixelRect> SpriteAtlas::Reserve(PixelSize size) {
    // A quarter of a page is 1,048,576 pixels: 1024 by 1024 still shares, 1028 by 1024 does not.
    const bool isTooLargeToShare =
        std::max(size.Width, size.Height) > PageSide || size.Width * size.Height > PageSide * PageSide / 4;
    if (isTooLargeToShare) {
        return {NewTexture(size, TextureWrap::Clamp).get(), {0, 0, size.Width, size.Height}};
    }

    for (Page& page : _pages) {
        if (const std::optional<PixelRect> place = page.Packer.Place(size)) {
            return {page.Texture.get(), *place};
        }
    }
    _pages.push_back({NewTexture({PageSide, PageSide}, TextureWrap::Clamp), ShelfPacker(PageSide, PageSide)});
    // Recurses only once, as a size that gets this far fits an empty page.
    return Reserve(size);
}

TexturePtr SpriteAtlas::NewTexture(PixelSize size, TextureWrap wrap) {
    _pixelCount += static_cast<std::size_t>(size.Width * size.Height);
    return _textures.emplace_back(
        Texture::CreateDeferred(size.Width, size.Height, {.Filter = TextureFilter::Mipmapped, .Wrap = wrap}));
}

}  // namespace engine
