/*
 * Copies layout values as they stand, without converting between parents, so the two rectangles
 * coincide only if their parents do.
 */
#include "game/input_ui/sizing/synchropanel.h"

namespace plonx {

void WeirdExtension::CopyFrom(UiRect& target, const UiRect& example) {
    CopyPositionFrom(target, example);
    target.SetSizeDelta(example.SizeDelta());
}

void WeirdExtension::CopyPositionFrom(UiRect& target, const UiRect& example, Vec2 offset) {
    target.SetAnchors(example.AnchorMin(), example.AnchorMax());
    target.SetPivot(example.Pivot());
    // The position is relative to the anchors and the pivot, so it is set after them.
    target.SetAnchoredPosition(example.AnchoredPosition() + offset);
}

void Synchropanel::Update() {
    WeirdExtension::CopyFrom(*target, UiRect::Of(GetNode()));
}

}  // namespace plonx
