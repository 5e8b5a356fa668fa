/*
 * Answers drag events by name and takes a dropped element into the scrolled content. Update events
 * are settled here by the pointer's place, without reaching the base class, and other events are
 * passed on to it.
 */
#include "game/input_ui/lists/scroll_rect_panel.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/common/the.h"
#include "game/input_ui/drag/drag_event_args.h"
#include "game/input_ui/input/input_manager.h"

namespace plonx {

ScrollRectPanel::ScrollRectPanel() {
    Handles("OnDrop", &ScrollRectPanel::OnDrop);
    Handles("OnDragEnter", &ScrollRectPanel::OnDragEnter);
    Handles("OnDragLeave", &ScrollRectPanel::OnDragLeave);
}

bool ScrollRectPanel::ProcessEvent(const InputEvent& event) {
    if (event.IsUpdateEvent()) {
        return Viewport().ContainsScreenPoint(The::InputManager().Pointer.Position);
    }
    return DeepFocusPanel::ProcessEvent(event);
}

void ScrollRectPanel::OnDrop(UIElement&, DragEventArgs& args) {
    if (auto* dropped = dynamic_cast<UIElement*>(args.OriginalSource.Get())) {
        // The viewport's first child serves as the content, and `at` throws if there is none.
        // Keeping the world pose leaves the element where it was let go.
        dropped->GetNode().SetParent(Viewport().GetNode().Children().at(0), Keep::WorldPose);
    }
    // Set even if the source is no `UIElement` and nothing was moved.
    args.Handled = true;
}

void ScrollRectPanel::OnDragEnter(UIElement&, DragEventArgs&) {
    Log::Info("OnDragEnter");
}

void ScrollRectPanel::OnDragLeave(UIElement&, DragEventArgs&) {
    Log::Info("OnDragLeave");
}

UiRect& ScrollRectPanel::Viewport() const {
    return *GetNode().RequireComponent<ScrollView>().Viewport;
}

}  // namespace plonx
