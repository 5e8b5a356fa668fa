/*
 * Answers a hover request by running the windows' hover pass, and puts the focus on the pointer
 * widget as events arrive, without consuming them.
 */
#include "game/input_ui/focus/pointer_layer.h"

#include "game/common/the.h"
#include "game/input_ui/focus/widget_hover_cache.h"
#include "game/input_ui/windows/windows_manager.h"

namespace plonx {

HoverDataPtr PointerWidget::GetHoverData() {
    _hoverDataIsDirty = true;
    return The::WindowsManager().ProcessHover();
}

bool PointerLayer::ProcessEvent(const InputEvent&) {
    SetFocusedWidget(PointerWidget.Get());
    return false;
}

void PointerLayer::SetFocusedWidget(UIElement* widget) {
    // Resetting on a real change alone keeps the cached hover across events.
    if (_focusedWidget != widget) {
        WidgetHoverCache::Reset();
        _focusedWidget = widget;
    }
}

}  // namespace plonx
