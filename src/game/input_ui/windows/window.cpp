/*
 * Runs a window through showing and closing as coroutines that belong to it, and routes events and
 * hover to the widget inside it. Both ways go through Restart, so at most one of the two routines
 * is meant to run, and the flags tell which. Focus and pointer are read from the windows manager,
 * which has to refresh them first.
 */
#include "game/input_ui/windows/window.h"

#include "engine/ui/canvas/fade_group.h"
#include "game/common/routines/coroutine_manager.h"
#include "game/common/the.h"
#include "game/input_ui/focus/widget_hover_cache.h"
#include "game/input_ui/windows/windows_manager.h"

namespace plonx {

void Window::Show(bool immediate) {
    Restart(Showing(immediate));
}

void Window::ShowModal(bool immediate) {
    _isModal = true;
    Show(immediate);
}

void Window::Close(bool immediate) {
    Restart(Closing(immediate));
}

StepSequence Window::ShowRoutine(bool immediate) {
    const Ref self(this);
    Show(immediate);
    // If a close cuts in, the flag stays false and the wait lasts until the window is gone.
    while (self && !_isShown) {
        co_yield nullptr;
    }
}

StepSequence Window::CloseRoutine(bool immediate) {
    const Ref self(this);
    Close(immediate);
    while (self && _isClosing) {
        co_yield nullptr;
    }
}

bool Window::ProcessEvent(const InputEvent& event) {
    const Ref<UIElement> focused = The::WindowsManager().FocusedWidget();
    // The focused widget can be the window itself, and without the comparison this call would
    // recurse without end.
    if (Holds(focused) && focused != this && focused->ProcessEvent(event)) {
        return true;
    }
    return DeepFocusPanel::ProcessEvent(event);
}

HoverDataPtr Window::ProcessHover(Vec2) {
    WindowsManager& manager = The::WindowsManager();
    if (!Holds(manager.PointedWidget())) {
        return nullptr;
    }
    UIElement* pointed = manager.PointedWidget().Get();
    manager.OverrideFocusedWidget(pointed);
    return WidgetHoverCache::Get(pointed);
}

StepSequence Window::OnShowingRoutine(bool) {
    GetNode().SetActive(true);
    co_yield nullptr;
}

StepSequence Window::OnClosingRoutine(bool) {
    co_yield nullptr;
}

void Window::Restart(StepSequence routine) {
    The::CoroutineManager().Stop(this);
    The::CoroutineManager().Run(std::move(routine), this);
}

StepSequence Window::Showing(bool immediate) {
    // Only a closing that was cut short has turned the rays off, so only then are they turned back
    // on.
    if (std::exchange(_isClosing, false)) {
        EnsureComponent<FadeGroup>().BlocksRays = true;
    }
    _isShowing = true;
    co_yield OnShowingRoutine(immediate);
    _isShown = true;
    _isShowing = false;
}

StepSequence Window::Closing(bool immediate) {
    _isShown = false;
    _isShowing = false;
    _isClosing = true;
    EnsureComponent<FadeGroup>().BlocksRays = false;
    co_yield OnClosingRoutine(immediate);
    _isClosing = false;
    // Comes last, because the routine belongs to the window that it destroys.
    Dispose();
}

bool Window::Holds(const Ref<UIElement>& widget) const {
    // The window's own node counts as inside.
    return widget && widget->GetNode().IsAtOrBelow(GetNode());
}

}  // namespace plonx
