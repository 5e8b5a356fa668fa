/*
 * Divides the platform's safe rectangle by the screen's size to get anchors as fractions: an edge
 * at pixel 100 of 2000 becomes 0.05.
 */
#include "game/input_ui/sizing/safe_area.h"

#include "engine/platform/platform.h"
#include "engine/render/screen.h"

namespace plonx {

void AnchorToSafeArea(UiRect& rect) {
    const Rect area = Platform::SafeArea();
    rect.SetAnchors(area.Min / Screen::Size(), area.Max / Screen::Size());
}

void UIAreaSafer::Awake() {
    AnchorToSafeArea(UiRect::Of(GetNode()));
}

void SavedZoneComponent::Awake() {
    AnchorToSafeArea(*_rectTransform);
}

}  // namespace plonx
