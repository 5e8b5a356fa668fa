/*
 * Compares the world rectangles of the content and the viewport in each late update, and shows an
 * edge's decoration while enough content lies beyond that edge. Apart from this, the top and
 * bottom borders can be narrowed by tweens on request.
 */
#include "game/input_ui/lists/scroll_border.h"

#include "engine/ui/ui_tweens.h"

namespace plonx {

namespace {

constexpr float CollapseTime = 0.25f;

void SetSizeBorder(ScrollBorder::CollapseType type, UiRect* border) {
    if (!border) {
        return;
    }
    // The enum's value is itself the width to take off. Half vision gives a size delta of -300 and
    // an x of -150, while hiding gives -450 and an x of 0.
    const auto narrowing = static_cast<float>(type);
    const float x = type == ScrollBorder::CollapseType::HalfVision ? -narrowing / 2 : 0;
    TweenSizeDelta(*border, {-narrowing, border->Height()}, CollapseTime).SetEase(Ease::InOutExpo);
    TweenAnchoredX(*border, x, CollapseTime).SetEase(Ease::InOutExpo);
}

void SafeVisibility(Node* node, bool isVisible) {
    if (node) {
        node->SetActive(isVisible);
    }
}

Node* NodeOf(const Ref<UiRect>& rect) {
    return rect ? &rect->GetNode() : nullptr;
}

Rect WorldRect(const UiRect& rect) {
    // Corners 0 and 2 are diagonal opposites, so they span the whole rectangle.
    const auto corners = rect.WorldCorners();
    return {corners[0], corners[2]};
}

}  // namespace

void ScrollBorder::CollapseBorder(CollapseType type) {
    SetSizeBorder(type, Top.Get());
    SetSizeBorder(type, Bottom.Get());
}

void ScrollBorder::LateUpdate() {
    const Rect viewport = WorldRect(*Viewport);
    const Rect content = WorldRect(*Content);
    // With the content's top at 1030 and the viewport's at 1000, 30 exceeds the threshold and the
    // border shows; at exactly 1020 it stays hidden.
    SafeVisibility(NodeOf(Top), content.Max.y - viewport.Max.y > Threshold);
    SafeVisibility(NodeOf(Bottom), viewport.Min.y - content.Min.y > Threshold);
    SafeVisibility(Left.Get(), viewport.Min.x - content.Min.x > Threshold);
    SafeVisibility(Right.Get(), content.Max.x - viewport.Max.x > Threshold);
}

}  // namespace plonx
