/*
 * Keeps the pointed and focused widgets and the current hover data between frames, asking the
 * window stack for each.
 */
#include "game/input_ui/windows/windows_manager.h"

#include "game/common/the.h"
#include "game/input_ui/focus/widget_hover_cache.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/widgets/ui_element.h"
#include "game/input_ui/windows/supreme_windows_controller.h"

namespace plonx {

void WindowsManager::OverrideFocusedWidget(UIElement* widget) {
    _focusedWidget = widget;
}

void WindowsManager::RefreshFocus() {
    _focusedWidget = _windows.GetFocusedWidget();
    const HoverDataPtr hoverData = WidgetHoverCache::Get(_focusedWidget.Get());
    // Unchanged hover data is left alone, so its effect is not discarded and applied again every
    // frame.
    if (hoverData == _hoverData) {
        return;
    }
    if (const HoverDataPtr previous = std::exchange(_hoverData, hoverData)) {
        previous->Discard();
    }
    if (hoverData) {
        hoverData->Apply();
    }
}

HoverDataPtr WindowsManager::ProcessHover() {
    const Vec2 position = The::InputManager().Pointer.Position;
    // Must be stored before the windows are asked, because Window::ProcessHover reads it from
    // here.
    _pointedWidget = _windows.GetWidgetAtPosition(position);
    return _windows.ProcessHover(position);
}

void WindowsManager::ProcessEvent(const InputEvent& event) {
    _windows.ProcessEvent(event);
}

}  // namespace plonx
