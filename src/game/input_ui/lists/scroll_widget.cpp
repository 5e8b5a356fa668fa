/*
 * Turns scroll events into steps of the scrollbar and leaves other events to the base class. The
 * bar is looked up on first use and then kept.
 */
#include "game/input_ui/lists/scroll_widget.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"

namespace plonx {

bool ScrollWidget::ProcessEvent(const InputEvent& event) {
    if (!event.IsScrollEvent()) {
        return UIElement::ProcessEvent(event);
    }
    Log::Info("ScrollWidget: {}", event.Value);
    Scroll(event.Value);
    return true;
}

void ScrollWidget::Scroll(float value) {
    Scrollbar& bar = Bar();
    const bool grows = bar.Direction == TrackDirection::RightToLeft || bar.Direction == TrackDirection::BottomToTop;
    // With a handle of 0.2, a value of 0.5 moves the bar by 0.1, and the sign is turned for tracks
    // that grow rightwards or downwards.
    bar.SetValue(bar.Value() + (grows ? value : -value) * bar.HandleSize());
}

Scrollbar& ScrollWidget::Bar() {
    if (!_scrollbar) {
        _scrollbar = GetNode().RequireComponent<Scrollbar>();
        if (auto* view = GetNode().GetComponentInParent<ScrollView>()) {
            view->WheelSensitivity = 0;
        }
    }
    return *_scrollbar;
}

}  // namespace plonx
