/*
 * Keeps a text with its parsed characters, loaded sprites and cached measures, and draws the
 * current layout. Set parses again only when its input changes, and then drops the caches. Draw
 * neither arranges nor checks the layout, so LayoutIn has to come between a changing Set and the
 * next Draw.
 */
#include "engine/ui/text/text_block.h"

#include "engine/core/per_run.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

// In ems, from the baseline.
constexpr float UnderlineBottom = -0.17f;
constexpr float UnderlineTop = -0.1f;
constexpr float SpriteBottom = -0.15f;

// Em offsets grow with the character: at size 20 the underline lies between 3.4 and 2 units below
// the baseline.
Rect CellPart(const PlacedCharacter& placed, float bottom, float top) {
    return {placed.Pen + Vec2{0, bottom * placed.Size}, placed.Pen + Vec2{placed.Advance, top * placed.Size}};
}

void DrawCharacter(DrawList& list, const PlacedCharacter& placed, float pixelScale, const Affine& transform,
                   Paint paint) {
    // Comes before the return for blanks, so that spaces are underlined too, and before the paint
    // takes the glyph's texture.
    if (placed.Character.Underline) {
        list.AddQuad(CellPart(placed, UnderlineBottom, UnderlineTop), {}, transform, paint);
    }
    if (placed.Character.Code <= U' ') {
        return;
    }
    // Size 20 at a pixel scale of 1.5 asks for 30 pixels an em, for which the atlas picks its 48
    // pixel raster.
    const Glyph& glyph = PerRun<GlyphAtlas>().Find(placed.Character.Code, placed.Weight, placed.Size * pixelScale);
    if (glyph.Texture) {
        paint.Texture = glyph.Texture;
        const Rect area{placed.Pen + (glyph.Area.Min * placed.Size), placed.Pen + (glyph.Area.Max * placed.Size)};
        list.AddQuad(area, glyph.Uv, transform, paint);
    }
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, bool readsTags) {
    if (text == _text && style == _style && readsTags == _readsTags) {
        return;
    }
    _text = text;
    _style = style;
    _readsTags = readsTags;
    _styled = readsTags ? StyledText::Tagged(text, style.Size) : StyledText::Plain(text);
    // Has to precede any layout, as it writes the sprites' aspects into the characters that
    // Arrange receives.
    LoadSprites();
    _layoutBox.reset();
    _naturalSize.reset();
    _wrappedSize.reset();
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) {
    if (_layoutBox != box) {
        _layoutBox = box;
        _layout.Arrange(_styled.Characters, _style, box);
    }
    return _layout;
}

Vec2 TextBlock::NaturalSize() {
    if (!_naturalSize) {
        _naturalSize = Measure(TextLayout::Unbounded);
    }
    return *_naturalSize;
}

float TextBlock::HeightAt(float width) {
    // Only the last width is remembered. The x kept is the width asked for, not the extent that
    // the text reached.
    if (!_wrappedSize || _wrappedSize->x != width) {
        _wrappedSize = Vec2{width, Measure(width).y};
    }
    return _wrappedSize->y;
}

void TextBlock::Draw(DrawList& list, const Affine& transform, Paint paint, Color color, int count) const {
    const auto characters = _layout.Characters();
    // A negative count shows everything, and one beyond the end is cut to the length.
    const size_t shown = count < 0 ? characters.size() : std::min(characters.size(), static_cast<size_t>(count));
    const float pixelScale = list.PixelScale(transform);
    // Kept aside because paint.Tint is overwritten for each character, and tints would otherwise
    // pile up.
    const Color materialTint = paint.Tint;
    for (const PlacedCharacter& placed : characters.first(shown)) {
        const StyledCharacter& character = placed.Character;
        if (character.Sprite < 0) {
            // A tagged colour replaces the text's colour but still fades with it: alphas of 0.5
            // and 0.5 give 0.25.
            paint.Tint =
                materialTint * (character.Tint ? character.Tint->WithAlpha(character.Tint->A * color.A) : color);
            DrawCharacter(list, placed, pixelScale, transform, paint);
        } else if (const SpritePtr& sprite = _sprites[static_cast<size_t>(character.Sprite)]) {
            paint.Tint = materialTint * colors::White.WithAlpha(color.A);
            DrawSprite(list, *sprite, {.Area = CellPart(placed, SpriteBottom, SpriteBottom + 1)}, transform, paint);
        }
    }
}

// Arranges in a layout of its own, so measuring leaves the one to be drawn alone.
Vec2 TextBlock::Measure(float width) const {
    TextLayout layout;
    layout.Arrange(_styled.Characters, _style, {width, TextLayout::Unbounded});
    return layout.Extent();
}

void TextBlock::LoadSprites() {
    _sprites.clear();
    for (StyledCharacter& character : _styled.Characters) {
        if (character.Sprite < 0) {
            continue;
        }
        const std::string& name = _styled.Sprites[static_cast<size_t>(character.Sprite)];
        const bool exists = name.find("..") == std::string::npos && Sprite::Exists(name);
        // A missing sprite still takes an entry, so that later indices match. It is skipped when
        // drawing, and its aspect of 0 gives it no width.
        const SpritePtr& sprite = _sprites.emplace_back(exists ? Sprite::Load(name) : nullptr);
        character.SpriteAspect = sprite ? sprite->PixelSize().x / sprite->PixelSize().y : 0;
    }
}

}  // namespace engine
