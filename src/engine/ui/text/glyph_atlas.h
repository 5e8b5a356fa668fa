#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/textures/texture.h"
#include "engine/render/textures/texture_packer.h"
#include "engine/ui/text/font_library.h"

namespace engine {

/// A character's picture in the atlas.
struct Glyph {
    /// Null for a character that leaves no ink.
    const engine::Texture* Texture = nullptr;
    Rect Uv;
    /// In ems, from the pen.
    Rect Area;
};

/// The glyphs drawn so far. Each is rasterised at one of a few sizes, somewhat larger than it appears: that
/// keeps it sharp wherever it falls between pixels, and text that grows or shrinks does not fill the atlas.
class GlyphAtlas {
public:
    const Glyph& Find(char32_t character, FontWeight weight, float pixelsPerEm);

private:
    struct Page {
        TexturePtr Texture;
        ShelfPacker Packer;
    };

    Glyph Add(const GlyphBitmap& bitmap, int pixelsPerEm);
    /// Finds room on the last page, starting a new one when it is full.
    PixelRect Reserve(PixelSize size);

    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

}  // namespace engine
