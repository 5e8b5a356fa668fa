/*
 * Sets a styled text in a box by measuring its characters, breaking them into lines and giving
 * each character a pen position. Arrange drives the work: TrySize rebuilds the characters, lines
 * and extent from scratch at one font size, and is repeated at smaller sizes until the text fits
 * or the smallest size is reached. Shorten may then cut the end off for an ellipsis. Place runs
 * last, because it needs the final lines and extent. Lines are index ranges into _characters, so
 * the two must change together.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace engine {
namespace {

constexpr float LineHeight = FontLibrary::Ascent + FontLibrary::Descent;
constexpr float ShrinkStep = 0.96f;
constexpr char32_t EllipsisCharacter = U'…';

/// Keeps a box that was sized to its text from wrapping it over a rounding error.
constexpr float Slack = 1.001f;

bool IsBlank(const PlacedCharacter& placed) {
    return placed.Character.Code <= U' ';
}

FontWeight Heavier(FontWeight weight) {
    return weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Heavy;
}

// A sprite's width comes from its aspect and not from the font. Control characters, line breaks
// among them, take no width.
float AdvanceInEms(FontLibrary& fonts, const StyledCharacter& character, FontWeight weight) {
    if (character.Sprite >= 0) {
        return character.SpriteAspect;
    }
    return character.Code < U' ' ? 0 : fonts.Advance(character.Code, weight);
}

}  // namespace

void TextLayout::Arrange(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box) {
    const float smallest = style.MinSize > 0 ? std::min(style.MinSize, style.Size) : style.Size;
    float size = style.Size;
    // With Size 32 and MinSize 30 the sizes tried are 32, 30.72 and 30. Without a MinSize both
    // limits are equal, so the text is set once and never shrunk.
    while (!TrySize(text, style, box, size) && size > smallest) {
        size = std::max(smallest, size * ShrinkStep);
    }
    if (style.Ellipsis) {
        Shorten(style, box);
    }
    Place(style, box);
}

// The result points into _characters, so the next Arrange invalidates it. Cells are open at their
// right edge, which keeps neighbours from both claiming a point.
const PlacedCharacter* TextLayout::CharacterAt(Vec2 point) const {
    const auto found = std::ranges::find_if(_characters, [point](const PlacedCharacter& placed) {
        const Vec2 offset = point - placed.Pen;
        return offset.x >= 0 && offset.x < placed.Advance && offset.y >= -FontLibrary::Descent * placed.Size &&
               offset.y <= FontLibrary::Ascent * placed.Size;
    });
    return found == _characters.end() ? nullptr : &*found;
}

bool TextLayout::TrySize(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 box, float size) {
    _fontSize = size;
    Measure(text, style.Weight);
    const bool wordsWhole = BreakLines(style.Wrap ? box.x * Slack : Unbounded);
    MeasureExtent(style.LineSpacing);
    return wordsWhole && _extent.x <= box.x * Slack && _extent.y <= box.y * Slack;
}

void TextLayout::Measure(std::span<const StyledCharacter> text, FontWeight weight) {
    auto& fonts = PerRun<FontLibrary>();
    _characters.clear();
    for (const StyledCharacter& character : text) {
        PlacedCharacter placed;
        placed.Character = character;
        placed.Size = _fontSize * character.Scale;
        placed.Weight = character.Bold ? Heavier(weight) : weight;
        placed.Advance = AdvanceInEms(fonts, character, placed.Weight) * placed.Size;
        // Kerning is added to the advance of the character before, at that character's weight and
        // size. Blanks take no part in it.
        if (!_characters.empty() && !IsBlank(placed) && !IsBlank(_characters.back())) {
            PlacedCharacter& previous = _characters.back();
            previous.Advance += fonts.Kerning(previous.Character.Code, character.Code, previous.Weight) * previous.Size;
        }
        _characters.push_back(placed);
    }
}

bool TextLayout::BreakLines(float width) {
    _lines.clear();
    bool wordsWhole = true;
    size_t lineStart = 0;
    size_t wordStart = 0;
    float used = 0;
    for (size_t index = 0; index < _characters.size();) {
        const PlacedCharacter& placed = _characters[index];
        // Blanks never overflow, so spaces at a break stay on the line they end. The first
        // character of a line never does either; otherwise one wider than the box would keep the
        // loop from advancing.
        const bool overflows = index > lineStart && !IsBlank(placed) && used + placed.Advance > width;
        if (!overflows && placed.Character.Code != U'\n') {
            used += placed.Advance;
            ++index;
            if (IsBlank(placed) || placed.Character.Code == U'-') {
                wordStart = index;
            }
            continue;
        }
        if (!overflows) {
            ++index;
        } else if (wordStart > lineStart) {
            index = wordStart;
        } else {
            wordsWhole = false;
        }
        AddLine(lineStart, index);
        lineStart = index;
        used = 0;
    }
    // Runs for an empty text too, so there is always at least one line, as Shorten requires.
    AddLine(lineStart, _characters.size());
    return wordsWhole;
}

// Width ends at the last character that is not blank, so trailing spaces do not shift an aligned
// line. An empty line still takes the height of the font size.
void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{begin, end, 0, begin == end ? _fontSize : 0};
    float pen = 0;
    for (size_t index = begin; index < end; ++index) {
        pen += _characters[index].Advance;
        line.Size = std::max(line.Size, _characters[index].Size);
        if (!IsBlank(_characters[index])) {
            line.Width = pen;
        }
    }
    _lines.push_back(line);
}

void TextLayout::MeasureExtent(float lineSpacing) {
    _extent = {0, 0};
    for (const Line& line : _lines) {
        _extent.x = std::max(_extent.x, line.Width);
        // Spacing counts between lines only: two lines of size 10 at spacing 1.5 take 25 times
        // LineHeight, not 30.
        _extent.y += line.Size * LineHeight * (&line == &_lines.back() ? 1 : lineSpacing);
    }
}

void TextLayout::Shorten(const TextStyle& style, Vec2 box) {
    const size_t lineCount = _lines.size();
    while (_lines.size() > 1 && _extent.y > box.y * Slack) {
        _lines.pop_back();
        MeasureExtent(style.LineSpacing);
    }
    // A copy, since the line itself is popped and replaced below.
    const Line last = _lines.back();
    if (last.Begin == last.End || (_lines.size() == lineCount && last.Width <= box.x * Slack)) {
        return;
    }
    PlacedCharacter dots = _characters[last.Begin];
    dots.Character.Code = EllipsisCharacter;
    dots.Character.Sprite = -1;
    dots.Advance = PerRun<FontLibrary>().Advance(EllipsisCharacter, dots.Weight) * dots.Size;

    size_t end = last.Begin;
    float used = dots.Advance;
    // The dots' width is reserved first: in a box 100 wide, with dots of 10 and characters of 30,
    // three characters stay.
    while (end < last.End && used + _characters[end].Advance <= box.x) {
        used += _characters[end++].Advance;
    }
    _characters.resize(end);
    _characters.push_back(dots);
    _lines.pop_back();
    AddLine(last.Begin, _characters.size());
    MeasureExtent(style.LineSpacing);
}

void TextLayout::Place(const TextStyle& style, Vec2 box) {
    const Vec2 fraction = FractionOf(style.Alignment);
    // With y up, a box 100 high, an extent of 40 and a fraction of 0.5 put the top at 70 and the
    // bottom at 30.
    float top = ((box.y - _extent.y) * fraction.y) + _extent.y;
    for (const Line& line : _lines) {
        Vec2 pen{(box.x - line.Width) * fraction.x, top - (line.Size * FontLibrary::Ascent)};
        for (size_t index = line.Begin; index < line.End; ++index) {
            _characters[index].Pen = pen;
            pen.x += _characters[index].Advance;
        }
        top -= line.Size * LineHeight * style.LineSpacing;
    }
}

}  // namespace engine
