#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class FontWeight : uint8_t { Regular, Bold, Heavy };

/// One character as a picture: coverage from 0 to 255, rows from the bottom.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    /// Pixels from the pen on the baseline to the picture's bottom left corner.
    int Left = 0;
    int Bottom = 0;
    std::vector<uint8_t> Coverage;
};

/// The typeface in its weights, with a second typeface behind it for the characters that it lacks.
/// Measures are in ems and unhinted, so that a text breaks into the same lines at every screen size.
class FontLibrary {
public:
    static constexpr float Ascent = 0.93f;
    static constexpr float Descent = 0.24f;

    FontLibrary();
    ~FontLibrary();

    /// How far a character moves the pen.
    float Advance(char32_t character, FontWeight weight);

    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right, FontWeight weight);

    GlyphBitmap Rasterize(char32_t character, FontWeight weight, int pixelsPerEm);

private:
    class Face;

    Face& FaceOf(FontWeight weight);

    std::array<std::unique_ptr<Face>, 3> _faces;
};

}  // namespace engine
