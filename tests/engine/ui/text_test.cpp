/*
 * Checks the text pipeline from bytes to placed characters: UTF-8 conversion, tag parsing, glyph
 * bitmaps, line breaking and the editing of a single line. Arranged parses the tags and lays the
 * text out in a box; WidthOf and LinesOf build on it, so expected widths come from measured text
 * and not from fixed pixel counts. Sizes left unset in a TextStyle mean 32.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/ui/text/line_editor.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

TextLayout Arranged(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.Arrange(StyledText::Tagged(text, style.Size).Characters, style, box);
    return layout;
}

// Without bounds nothing wraps or shrinks, so the extent is the natural width at the default
// style.
float WidthOf(std::string_view text) {
    return Arranged(text, {}, {TextLayout::Unbounded, TextLayout::Unbounded}).Extent().x;
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
    // Characters with exactly the same pen height form a line. Heights grow upwards, so the
    // descending order lists the top line first. Spaces and line feeds stay in the strings.
    std::map<float, std::u32string, std::greater<>> byBaseline;
    for (const PlacedCharacter& placed : layout.Characters()) {
        byBaseline[placed.Pen.y] += placed.Character.Code;
    }
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) {
        lines.push_back(EncodeUtf8(line));
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(Utf8, KeepsEveryLengthAndReplacesMalformedBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("ał€😀")), "ał€😀");
    // The first three characters take one UTF-16 unit each and the last a surrogate pair.
    EXPECT_EQ(Utf16Length("ał€😀"), 5u);
    // In turn: a lone continuation byte, a cut sequence, an overlong form, a surrogate, a value
    // above U+10FFFF and a byte that UTF-8 never uses. Each becomes one replacement character, and
    // the letter after it must survive.
    for (const char* malformed : {"\x80", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(std::string(malformed) + "a"), U"\uFFFDa");
    }
}

TEST(StyledText, TagsNestAndEnd) {
    // The bold tag closes while the colour opened inside it is still on, so an end tag ends its
    // own kind and not simply the newest tag. Scale is relative to the base of 40: 80 gives 2.
    const auto text = StyledText::Tagged("<size=80><b>a<color=#FF000080>b</b></size>c</color><size=50%><u>d", 40);
    ASSERT_EQ(text.Visible(), "abcd");
    const auto& characters = text.Characters;
    EXPECT_TRUE(characters[0].Bold && characters[0].Scale == 2 && !characters[0].Tint);
    EXPECT_NEAR(characters[1].Tint->A, 0.5, 0.01);
    EXPECT_TRUE(!characters[2].Bold && characters[2].Scale == 1 && characters[2].Tint);
    EXPECT_TRUE(characters[3].Underline && characters[3].Scale == 0.5f && !characters[3].Tint);
}

TEST(StyledText, CollectsLinksAndSprites) {
    const auto text = StyledText::Tagged(R"(<link="https://a.b/?c=d">Żó<b>łw</b></link>!<sprite name="ui/disc">)", 40);
    ASSERT_EQ(text.Links.size(), 1u);
    EXPECT_EQ(text.Links[0].Id, "https://a.b/?c=d");
    EXPECT_EQ(text.Links[0].Text, "Żółw");
    // The link's text gathers four characters across the nested tag, so index 4 is the exclamation
    // mark, and -1 means no link.
    EXPECT_EQ(text.Characters[4].Link, -1);
    EXPECT_EQ(text.Sprites, Lines{"ui/disc"});
}

TEST(StyledText, ShowsWhatIsNoTag) {
    for (const char* text : {"1 < 2 > 0", "<size=nan>", "<size=>", "<size=1e9>", "<color=#12>", "<b", "<>", "</x>"}) {
        EXPECT_EQ(StyledText::Tagged(text, 40).Visible(), text);
    }
    // The name holds the escape's own spelling as well, so escaping must keep that literal too.
    const std::string name = "<b><lt><size=500>";
    EXPECT_EQ(StyledText::Plain(name).Visible(), name);
    EXPECT_EQ(StyledText::Tagged(EscapeTags(name), 40).Visible(), name);
}

TEST(FontLibrary, DrawsEveryAlphabetAndKerns) {
    auto& fonts = PerRun<FontLibrary>();
    const GlyphBitmap missing = fonts.Rasterize(0x10FFF0, FontWeight::Bold, 32);
    for (const char32_t character : std::u32string(U"AłŻЖя°“…★")) {
        const GlyphBitmap glyph = fonts.Rasterize(character, FontWeight::Bold, 32);
        EXPECT_GT(glyph.Width, 0);
        EXPECT_NE(glyph.Coverage, missing.Coverage);
    }
    EXPECT_EQ(fonts.Rasterize(U'H', FontWeight::Bold, 64).Bottom, 0);
    EXPECT_EQ(fonts.Rasterize(U'Ż', FontWeight::Bold, 64).Bottom, 0);
    EXPECT_LT(fonts.Rasterize(U'g', FontWeight::Bold, 64).Bottom, -8);
    // Kerning pulls this pair together, so it is narrower than its two letters measured apart.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyAWordThatCannotFit) {
    // The space after the second word overhangs the box without forcing a break, and the line feed
    // stays with the line that it ends.
    EXPECT_EQ(LinesOf(Arranged("one two six\nten", {}, {WidthOf("one two"), 500})),
              (Lines{"one two ", "six\n", "ten"}));
    EXPECT_EQ(LinesOf(Arranged("a 00000", {}, {WidthOf("000"), 500})), (Lines{"a ", "000", "00"}));
    // A line takes at least one character even in a box of no width, so breaking always moves
    // forward.
    EXPECT_EQ(LinesOf(Arranged("ab", {}, {0, 0})), (Lines{"a", "b"}));
    EXPECT_EQ(LinesOf(Arranged("one two", {.Wrap = false}, {10, 500})), Lines{"one two"});
}

TEST(TextLayout, AlignsWithoutTrailingSpaces) {
    const TextLayout layout = Arranged("ab  ", {.Alignment = Align::BottomRight}, {200, 100});
    EXPECT_NEAR(layout.Characters()[0].Pen.x, 200 - WidthOf("ab"), 0.01);
    // The box has its origin at the bottom left; the baseline stands above the bottom by the
    // descent.
    EXPECT_NEAR(layout.Characters()[0].Pen.y, 32 * FontLibrary::Descent, 0.01);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordThenShortens) {
    const TextStyle style{.MinSize = 16, .Ellipsis = true};
    const TextLayout shrunk = Arranged("Flamethrower", style, {WidthOf("Flamethrower") * 0.75f, 200});
    EXPECT_EQ(LinesOf(shrunk), Lines{"Flamethrower"});
    // Three quarters of the width calls for three quarters of 32, which is 24, and the tolerance
    // leaves room for a slightly smaller result.
    EXPECT_NEAR(shrunk.FontSize(), 23.5, 0.6);

    // Even the minimum of 16 is too wide here, so the size stops there and the ellipsis takes
    // over.
    const TextLayout shortened = Arranged("A very long name for a save", style, {80, 20});
    EXPECT_EQ(shortened.FontSize(), 16);
    EXPECT_LE(shortened.Extent().x, 80);
    ASSERT_EQ(LinesOf(shortened).size(), 1u);
    EXPECT_TRUE(LinesOf(shortened)[0].ends_with("…"));
}

TEST(LineEditor, EditsByCharacterWithinTheLimit) {
    LineEditor editor;
    editor.Limit = 5;
    editor.Insert("żó\nłw😀");
    // The limit counts UTF-16 units: the line feed is dropped, four letters use four, and the last
    // character would need two more.
    EXPECT_EQ(editor.Text(), "żółw");
    editor.MoveLeft();
    editor.EraseBackward();
    editor.EraseForward();
    // The caret is at the end by now, so this erases nothing.
    editor.EraseForward();
    EXPECT_EQ(editor.Text(), "żó");
    editor.MoveLeft(true);
    // Replaces the selected letter. One unit is in use, the pair makes three, then two letters
    // reach five and the last is cut.
    editor.Insert("😀abc");
    EXPECT_EQ(editor.Text(), "ż😀ab");
    editor.MoveTo(0);
    editor.EraseBackward();
    // Length counts whole characters, so five units come to four here.
    EXPECT_EQ(editor.Length(), 4u);
}

}  // namespace
}  // namespace engine
