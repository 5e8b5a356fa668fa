#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/content_size.h"
#include "engine/ui/text/text_block.h"

namespace engine {

/// Text in a rectangle. It takes no hits unless told to, as a text with links must be.
class UiText final : public Graphic, public ContentSize {
public:
    TextStyle Style;
    /// Reads the tags of `StyledText::Tagged`. Leave it off for what a player wrote, or use `EscapeTags`.
    bool ReadsTags = false;
    /// How many characters are drawn, for text that types itself; -1 for all.
    int VisibleCharacters = -1;

    UiText();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    /// The text without its tags.
    std::string VisibleText() const;

    /// The width without wrapping, and the height at the rectangle's present width.
    Vec2 PreferredSize() const;
    float PreferredSize(Axis axis) const override;

    /// The link under a screen point; null when there is none. Valid until the text changes.
    const TextLink* LinkAt(Vec2 screenPoint) const;

    /// The characters as they now stand, from the rectangle's bottom left corner.
    const TextLayout& Layout() const;

    void Draw(DrawList& list, const Affine& transform, engine::Color color) override;

private:
    TextBlock& Block() const;

    std::string _text;
    mutable TextBlock _block;
};

}  // namespace engine
