/*
 * Draws aligned text centred on its node, with an optional rim made of shifted copies, after
 * bringing the shared block up to date through Layout.
 */
#include "engine/ui/text/world_text.h"

namespace engine {
namespace {

/// In ems.
constexpr float OutlineWidth = 0.07f;
constexpr int OutlineCopies = 12;

}  // namespace

Rect WorldText::LocalBounds() const {
    const Vec2 extent = Layout().Extent();
    const Vec2 corner = ((BoxSize - extent) * FractionOf(Style.Alignment)) - (BoxSize / 2.0f);
    // Takes the style's full size, which a shrunk font never exceeds.
    return Rect::FromCorner(corner, extent).Expanded(OutlineWidth * Style.Size);
}

void WorldText::Draw(DrawList& list, const Affine& transform, const engine::Material& material) {
    // Layout has to run before drawAt, because the block draws whatever it laid out last.
    const float rim = OutlineWidth * Layout().FontSize();
    const auto drawAt = [&](Vec2 offset, engine::Color color) {
        _block.Draw(list, transform * Affine{.Origin = offset - (BoxSize / 2.0f)}, material.ToPaint(), color);
    };
    // The copies lie 30 degrees apart, and are drawn first so that the text covers them.
    for (int copy = 0; OutlineColor.A > 0 && copy < OutlineCopies; ++copy) {
        drawAt(DirectionOf(360.0f * static_cast<float>(copy) / OutlineCopies) * rim, OutlineColor);
    }
    drawAt({}, Color);
}

const TextLayout& WorldText::Layout() const {
    _block.Set(_text, Style, false);
    return _block.LayoutIn(BoxSize);
}

}  // namespace engine
