/*
 * Shows a styled text and answers questions about its size, characters and links. The text, style
 * and tag setting may change without notice, so readers go through `Block`, which hands the
 * present values to the block first.
 */
#include "engine/ui/graphics/ui_text.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

UiText::UiText() {
    TakesHits = false;
}

std::string UiText::VisibleText() const {
    return Block().Styled().Visible();
}

Vec2 UiText::PreferredSize() const {
    return {PreferredSize(Axis::Horizontal), PreferredSize(Axis::Vertical)};
}

float UiText::PreferredSize(Axis axis) const {
    return axis == Axis::Horizontal ? Block().NaturalSize().x : Block().HeightAt(Rectangle().Width());
}

const TextLink* UiText::LinkAt(Vec2 screenPoint) const {
    const UiRect& rect = Rectangle();
    const PlacedCharacter* placed = Layout().CharacterAt(rect.ScreenToLocal(screenPoint) - rect.LocalRect().Min);
    // A negative link index marks a character outside any link and must not reach the cast below.
    if (!placed || placed->Character.Link < 0) {
        return nullptr;
    }
    // `Layout` has just brought the block up to date, so it is read directly.
    return &_block.Styled().Links[static_cast<size_t>(placed->Character.Link)];
}

const TextLayout& UiText::Layout() const {
    return Block().LayoutIn(Rectangle().Size());
}

void UiText::Draw(DrawList& list, const Affine& transform, engine::Color color) {
    const Rect box = Rectangle().LocalRect();
    // Text may be larger than its rectangle. The tested area grows by the excess on every side, so
    // overflowing text still draws when the rectangle itself is off screen.
    const Vec2 overflow = glm::max(Layout().Extent() - box.Size(), 0.0f);
    if (list.IsVisible({box.Min - overflow, box.Max + overflow}, transform)) {
        _block.Draw(list, transform * Affine{.Origin = box.Min}, {}, color, VisibleCharacters);
    }
}

TextBlock& UiText::Block() const {
    _block.Set(_text, Style, ReadsTags);
    return _block;
}

}  // namespace engine
