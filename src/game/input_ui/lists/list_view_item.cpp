/*
 * Turns presses and clicks on a cell into events that bubble from its parent, and tells a long tap
 * from a click. A press clears the long-tap mark and may start a timer. If the timer finds the
 * cell pressed, it sets the mark, and the click that follows uses the mark up and reports nothing.
 */
#include "game/input_ui/lists/list_view_item.h"

#include "engine/ui/controls/ui_button.h"

namespace plonx {

ButtonState ListViewItem::GetVisualState() const {
    if (!IsEnabled()) {
        return ButtonState::Disabled;
    }
    // Selection outranks hovering, so a selected cell looks the same with the pointer over it.
    if (IsSelected()) {
        return ButtonState::Pressed;
    }
    return IsHovered() ? ButtonState::Hovered : ButtonState::Normal;
}

bool ListViewItem::OffersUnlock() const {
    return AdsButton && AdsButton->GetNode().IsActiveInHierarchy() && AdsButton->IsEnabled() && AdsButton->Interactable;
}

void ListViewItem::RefreshVisual() {
    PressControl::RefreshVisual();
    if (ContentTemplate) {
        ContentTemplate->OnActionChanged(*this);
    }
}

void ListViewItem::OnPressed(PressType type) {
    BubbleEvent(type == PressType::Context ? "ListViewItemContextPressed" : "ListViewItemPressed", From::Parent);
    _isLongTapped = false;
    if (type != PressType::Context && LongPressed.HasSubscribers()) {
        WatchLongTap();
    }
}

Routine ListViewItem::WatchLongTap() {
    co_await RealSeconds(LongTapTime);
    if (IsPressed()) {
        _isLongTapped = true;
        LongPressed.Fire(DataContext());
    }
}

void ListViewItem::OnClicked(PressType type) {
    // Reading the mark also clears it, so one long tap swallows one click.
    if (std::exchange(_isLongTapped, false)) {
        return;
    }
    BubbleEvent(type == PressType::Context ? "ListViewItemContextClicked" : "ListViewItemClicked", From::Parent);
    OnClick.Fire();
}

}  // namespace plonx
