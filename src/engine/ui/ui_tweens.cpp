/*
 * Builds tweens for the toolkit's components, each from a getter, a setter, an end value and a
 * duration. Plain fields go through TweenField, which writes them directly. Values with side
 * effects, such as positions and sizes, go through the component's own setters, so that dependent
 * state follows at every step. The lambdas hold references, so each target must outlive its tween.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/utf8.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Shared by the tweens of the whole position and of either axis, so all three name the same
// property.
constexpr std::string_view AnchoredPositionProperty = "anchored position";
constexpr std::string_view ColorProperty = "color";

/// The field belongs to the target, so it lives as long as the tween does.
template <class T>
Tween TweenField(const Component& target, std::string_view property, T& field, T end, float seconds) {
    return Tween::To(target, property, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

Tween TweenAnchored(UiRect& rect, Axis axis, float end, float seconds) {
    const auto get = [&rect, axis] { return Along(rect.AnchoredPosition(), axis); };
    // Only this axis is written; the other is read afresh at each step, so it can change while the
    // tween runs.
    const auto set = [&rect, axis](float value) { rect.SetAnchoredPosition(axis, value); };
    return Tween::To(rect, AnchoredPositionProperty, get, set, end, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(UiRect& rect, Vec2 end, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
    return Tween::To(rect, AnchoredPositionProperty, get, set, end, seconds);
}

Tween TweenAnchoredX(UiRect& rect, float end, float seconds) {
    return TweenAnchored(rect, Axis::Horizontal, end, seconds);
}

Tween TweenAnchoredY(UiRect& rect, float end, float seconds) {
    return TweenAnchored(rect, Axis::Vertical, end, seconds);
}

Tween TweenSizeDelta(UiRect& rect, Vec2 end, float seconds) {
    const auto get = [&rect] { return rect.SizeDelta(); };
    // Each new value places the rectangle again and reaches the children whose anchors span it.
    const auto set = [&rect](Vec2 value) { rect.SetSizeDelta(value); };
    return Tween::To(rect, "size delta", get, set, end, seconds);
}

Tween TweenTilt(UiRect& rect, float degrees, float seconds) {
    return TweenField(rect, "tilt", rect.Tilt, degrees, seconds);
}

Tween TweenAlpha(FadeGroup& group, float end, float seconds) {
    return TweenField(group, "alpha", group.Alpha, end, seconds);
}

// Changes the alpha alone and leaves red, green and blue as they are, but goes by the same
// property name as TweenColor.
Tween TweenAlpha(Graphic& graphic, float end, float seconds) {
    return TweenField(graphic, ColorProperty, graphic.Color.A, end, seconds);
}

Tween TweenColor(Graphic& graphic, Color end, float seconds) {
    return TweenField(graphic, ColorProperty, graphic.Color, end, seconds);
}

Tween TweenFillAmount(UiImage& image, float end, float seconds) {
    return TweenField(image, "fill amount", image.FillAmount, end, seconds);
}

Tween TweenCellSize(GridLayout& grid, Vec2 end, float seconds) {
    return TweenField(grid, "cell size", grid.CellSize, end, seconds);
}

Tween TweenNormalizedPosition(ScrollView& view, Vec2 end, float seconds) {
    // Done once, when the tween is made, so that motion already under way does not compete with
    // it.
    view.StopMotion();
    const auto get = [&view] { return view.NormalizedPosition(); };
    const auto set = [&view](Vec2 value) { view.SetNormalizedPosition(value); };
    return Tween::To(view, "normalized position", get, set, end, seconds);
}

// Sets the text and hides it at once, before the tween's first step. The length is counted after
// SetText, in decoded characters and not bytes, so "é" counts once. With 10 characters, a progress
// of 0.55 shows 5.
Tween TweenTyping(UiText& label, const std::string& text, float seconds) {
    label.SetText(text);
    label.VisibleCharacters = 0;
    const auto length = static_cast<float>(DecodeUtf8(label.VisibleText()).size());
    // The end switches to -1, which shows everything and does not depend on the length counted at
    // the start.
    const auto reveal = [&label, length](float t) { label.VisibleCharacters = t >= 1 ? -1 : FloorToInt(length * t); };
    // Linear easing keeps the typing at an even pace.
    return Tween::Progress(label, "typing", seconds, reveal).SetEase(Ease::Linear);
}

}  // namespace engine
