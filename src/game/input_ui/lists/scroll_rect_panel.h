#pragma once

#include "game/input_ui/focus/focus_panel.h"

namespace plonx {

struct DragEventArgs;

/// A panel on the node of a scroll view, which moves a widget that is dropped on it into its content. While it is in
/// the chain of focus and the pointer is over it, the update event goes no further.
class ScrollRectPanel : public DeepFocusPanel {
public:
    ScrollRectPanel();

    bool ProcessEvent(const InputEvent& event) override;

    void OnDrop(UIElement& sender, DragEventArgs& args);
    void OnDragEnter(UIElement& sender, DragEventArgs& args);
    void OnDragLeave(UIElement& sender, DragEventArgs& args);

private:
    UiRect& Viewport() const;
};

}  // namespace plonx
