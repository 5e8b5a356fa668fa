#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/styled_text.h"

namespace engine {

/// How a whole text is set in its box.
struct TextStyle {
    /// The height of an em, in the box's units.
    float Size = 32;
    /// When above 0, a text that does not fit shrinks, but no further than to this size.
    float MinSize = 0;
    /// The tag `<b>` makes it one step heavier.
    FontWeight Weight = FontWeight::Bold;
    Align Alignment = Align::Center;
    /// Breaks lines between words at the box's width.
    bool Wrap = true;
    /// Ends a text that still does not fit with "…", where it would otherwise run out of the box.
    bool Ellipsis = false;
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// A character at its place in the box.
struct PlacedCharacter {
    StyledCharacter Character;
    /// The start of the character on its baseline, from the box's bottom left corner.
    Vec2 Pen{};
    float Advance = 0;
    float Size = 0;
    FontWeight Weight = FontWeight::Bold;
};

/// A text broken into lines and aligned in a box.
class TextLayout {
public:
    /// A box side for which any text fits.
    static constexpr float Unbounded = 1e6f;

    void Arrange(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box);

    /// In the order of the text, line breaks included.
    std::span<const PlacedCharacter> Characters() const { return _characters; }

    /// The width of the longest line and the height of all lines.
    Vec2 Extent() const { return _extent; }

    /// The font size after shrinking.
    float FontSize() const { return _fontSize; }

    /// The character whose cell holds a point of the box, if any.
    const PlacedCharacter* CharacterAt(Vec2 point) const;

private:
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        /// The size of the line's largest character.
        float Size = 0;
    };

    /// Sets the text at one size and tells whether it fits with every word whole.
    bool TrySize(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box, float size);
    void Measure(std::span<const StyledCharacter> text, FontWeight weight);
    bool BreakLines(float width);
    void AddLine(size_t begin, size_t end);
    void MeasureExtent(float lineSpacing);
    void Shorten(const TextStyle& style, Vec2 box);
    void Place(const TextStyle& style, Vec2 box);

    std::vector<PlacedCharacter> _characters;
    std::vector<Line> _lines;
    Vec2 _extent{};
    float _fontSize = 0;
};

}  // namespace engine
