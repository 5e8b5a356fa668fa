#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class DrawList;
struct Paint;

/// A text that is parsed, laid out and measured again only when something about it has changed.
class TextBlock {
public:
    void Set(std::string_view text, const TextStyle& style, bool readsTags);

    const StyledText& Styled() const { return _styled; }
    const TextLayout& LayoutIn(Vec2 box);
    /// The size that the text takes with no line wrapped.
    Vec2 NaturalSize();
    float HeightAt(float width);

    /// Draws the last layout, with the box's bottom left corner at the origin. A tag's colour takes the place of
    /// `color`, and keeps its alpha. A count of -1 draws every character.
    void Draw(DrawList& list, const Affine& transform, Paint paint, Color color, int count = -1) const;

private:
    Vec2 Measure(float width) const;
    void LoadSprites();

    std::string _text;
    TextStyle _style;
    bool _readsTags = false;
    StyledText _styled;
    std::vector<SpritePtr> _sprites;

    TextLayout _layout;
    std::optional<Vec2> _layoutBox;
    std::optional<Vec2> _naturalSize;
    /// A width, and the height that the text has at it.
    std::optional<Vec2> _wrappedSize;
};

}  // namespace engine
