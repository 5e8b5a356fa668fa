/*
 * Measures and rasterises characters through SDL_ttf, in three weights that each pair a main font
 * file with a fallback. The public calls pick a Face by weight, and the face opens fonts on first
 * use and remembers them with the measured advances and kernings. Measuring uses one large size
 * and divides the result back to ems, while rasterising opens the font at the size asked for.
 * SDL_ttf has to run for as long as a font is open, which the constructor and destructor see to.
 */
#include "engine/ui/text/font_library.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr const char* FontFolder = "/usr/share/fonts/truetype/";

struct FontFiles {
    const char* Main;
    const char* Fallback;
};

/// In the order of FontWeight.
constexpr std::array<FontFiles, 3> Files = {{
    {"roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", "dejavu/DejaVuSans.ttf"},
    {"roboto/unhinted/RobotoTTF/Roboto-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf"},
    {"roboto/unhinted/RobotoTTF/Roboto-Black.ttf", "dejavu/DejaVuSans-Bold.ttf"},
}};

/// SDL_ttf reports whole pixels, so glyphs are measured at a size where one pixel does not matter.
constexpr int MeasuringSize = 1024;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rows lie pitch bytes apart, which can be more than the width: with a pitch of 12, pixel (3, 2)
// is byte 27. The surface must have one byte a pixel.
uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const uint8_t*>(surface.pixels)[(y * surface.pitch) + x];
}

/// The smallest rectangle around the inked pixels; empty for a blank.
SDL_Rect InkOf(const SDL_Surface& surface) {
    // The corners start inside out, so the first inked pixel sets both. A blank 5 by 5 surface
    // ends with 0 - 5, which the clamp below turns into 0.
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) != 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                // The high corner is exclusive: one inked pixel at x = 4 spans 4 to 5, a width of
                // 1.
                high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
            }
        }
    }
    return {low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y)};
}

}  // namespace

/// One weight: its two font files, opened once for each size in use.
class FontLibrary::Face {
public:
    explicit Face(FontFiles files) : _files(files) {}

    float Advance(char32_t character) {
        const auto [entry, added] = _advances.try_emplace(character);
        if (added) {
            int advance = 0;
            TTF_GlyphMetrics32(FontFor(character, MeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                               &advance);
            entry->second = static_cast<float>(advance) / MeasuringSize;
        }
        return entry->second;
    }

    float Kerning(char32_t left, char32_t right) {
        // The left character fills the upper 32 bits, so a pair and its reverse have separate
        // entries.
        const auto [entry, added] = _kernings.try_emplace((uint64_t{left} << 32) | right);
        // A pair that needs the fallback font keeps the initial 0, because one font cannot kern
        // against another.
        if (added && MainHas(left) && MainHas(right)) {
            // The font keeps its kerning where only the shaper reads it, so measure the shaped pair.
            const int apart = GuardedWidth({left}) + GuardedWidth({right}) - GuardedWidth({});
            // If the bars alone measure 500, the guarded characters 1200 and 1180, and the guarded
            // pair 1820, then apart is 1880 and the kerning is -60 / 1024, about -0.06 em.
            entry->second = static_cast<float>(GuardedWidth({left, right}) - apart) / MeasuringSize;
        }
        return entry->second;
    }

    // The fallback is taken without asking whether it has the character. The face keeps ownership
    // of the font returned.
    TTF_Font* FontFor(char32_t character, int size) {
        return Open(MainHas(character) ? _files.Main : _files.Fallback, size);
    }

private:
    bool MainHas(char32_t character) { return TTF_GlyphIsProvided32(Open(_files.Main, MeasuringSize), character) != 0; }

    /// The width between two bars, which keep overhanging strokes out of the measure.
    int GuardedWidth(const std::u32string& text) {
        int width = 0;
        TTF_SizeUTF8(Open(_files.Main, MeasuringSize), EncodeUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
        return width;
    }

    // The cache compares file names by pointer, not by text, so callers pass the pointers held in
    // _files. Each size gets its own font, which stays open until the face is destroyed.
    TTF_Font* Open(const char* file, int size) {
        if (const auto found = _fonts.find({file, size}); found != _fonts.end()) {
            return found->second.get();
        }
        const std::string path = std::string(FontFolder) + file;
        FontHandle font(TTF_OpenFont(path.c_str(), size), &TTF_CloseFont);
        if (!font) {
            // Throwing before the font is stored leaves no null entry behind, so a later call
            // tries the file again.
            throw std::runtime_error(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
        }
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return _fonts.emplace(std::pair{file, size}, std::move(font)).first->second.get();
    }

    FontFiles _files;
    std::map<std::pair<const char*, int>, FontHandle> _fonts;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, float> _kernings;
};

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(fmt::format("Cannot start the font renderer: {}", TTF_GetError()));
    }
    std::ranges::transform(Files, _faces.begin(), [](FontFiles files) { return std::make_unique<Face>(files); });
}

FontLibrary::~FontLibrary() {
    // Closes the fonts first. Left to the member's own destruction, they would close after
    // TTF_Quit.
    _faces = {};
    TTF_Quit();
}

float FontLibrary::Advance(char32_t character, FontWeight weight) {
    return FaceOf(weight).Advance(character);
}

float FontLibrary::Kerning(char32_t left, char32_t right, FontWeight weight) {
    return FaceOf(weight).Kerning(left, right);
}

GlyphBitmap FontLibrary::Rasterize(char32_t character, FontWeight weight, int pixelsPerEm) {
    TTF_Font* font = FaceOf(weight).FontFor(character, pixelsPerEm);
    // White on black gives one byte a pixel, which is the coverage.
    const SurfaceHandle surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                                &SDL_FreeSurface);
    // An empty bitmap makes the atlas return a glyph without a texture.
    if (!surface) {
        return {};
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface grows to the left and upwards for a glyph that overhangs its cell.
    const SDL_Point pen{std::max(0, -left), std::max(TTF_FontAscent(font), top)};
    const SDL_Rect ink = InkOf(*surface);

    GlyphBitmap bitmap;
    bitmap.Width = ink.w;
    bitmap.Height = ink.h;
    // Turns surface positions, which count downwards, into offsets from the pen. With the pen at
    // row 40 and ink 30 rows high from row 12, Bottom is 40 - 42 = -2, so the glyph reaches two
    // pixels below the baseline.
    bitmap.Left = ink.x - pen.x;
    bitmap.Bottom = pen.y - (ink.y + ink.h);
    // The surface stores its top row first, so walking backwards gives the bottom row first. Rows
    // are packed to the ink's width, without the surface's padding.
    for (int y = ink.y + ink.h - 1; y >= ink.y; --y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            bitmap.Coverage.push_back(CoverageAt(*surface, x, y));
        }
    }
    return bitmap;
}

FontLibrary::Face& FontLibrary::FaceOf(FontWeight weight) {
    return *_faces.at(static_cast<size_t>(weight));
}

}  // namespace engine
