#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/color.h"

namespace engine {

class FadeGroup;
class Graphic;
class GridLayout;
class ScrollView;
class UiImage;
class UiRect;
class UiText;

/// These three share one property, so the newest of them wins.
Tween TweenAnchoredPosition(UiRect& rect, Vec2 end, float seconds);
Tween TweenAnchoredX(UiRect& rect, float end, float seconds);
Tween TweenAnchoredY(UiRect& rect, float end, float seconds);

Tween TweenSizeDelta(UiRect& rect, Vec2 end, float seconds);
/// Turns it about the horizontal axis; 90 degrees folds it flat.
Tween TweenTilt(UiRect& rect, float degrees, float seconds);

Tween TweenAlpha(FadeGroup& group, float end, float seconds);
Tween TweenAlpha(Graphic& graphic, float end, float seconds);
Tween TweenColor(Graphic& graphic, Color end, float seconds);
Tween TweenFillAmount(UiImage& image, float end, float seconds);
Tween TweenCellSize(GridLayout& grid, Vec2 end, float seconds);
Tween TweenNormalizedPosition(ScrollView& view, Vec2 end, float seconds);

/// Sets the text and shows it character by character, with each already in its final place.
Tween TweenTyping(UiText& label, const std::string& text, float seconds);

}  // namespace engine
