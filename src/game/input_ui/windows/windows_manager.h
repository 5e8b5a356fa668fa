#pragma once

#include "game/common/prelude.h"
#include "game/input_ui/focus/hover_data.h"

namespace plonx {

struct InputEvent;
class SupremeWindowsController;
class UIElement;

/// Knows which widget the pointer is on and which one takes the click keys, and hands input events to the windows.
class WindowsManager final : public Object {
public:
    explicit WindowsManager(SupremeWindowsController& windows) : _windows(windows) {}

    /// The element that was under the pointer at the last hover pass.
    const Ref<UIElement>& PointedWidget() const { return _pointedWidget; }
    const Ref<UIElement>& FocusedWidget() const { return _focusedWidget; }
    /// Holds until the next `RefreshFocus`.
    void OverrideFocusedWidget(UIElement* widget);

    /// Finds the focused widget and swaps the hover effects. It runs every frame, before any event.
    void RefreshFocus();
    /// Finds the pointed widget, and returns the hover data of the window that claims the pointer, or null.
    HoverDataPtr ProcessHover();
    void ProcessEvent(const InputEvent& event);

private:
    SupremeWindowsController& _windows;
    Ref<UIElement> _pointedWidget;
    Ref<UIElement> _focusedWidget;
    HoverDataPtr _hoverData;
};

}  // namespace plonx
