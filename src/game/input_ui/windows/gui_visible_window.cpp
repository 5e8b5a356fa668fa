/*
 * Keeps one fade group for each window type, written when a component wakes and replaced by a
 * later one of the same type.
 */
#include "game/input_ui/windows/gui_visible_window.h"

#include <map>

namespace plonx {

namespace {

auto& WindowCanvas() {
    return PerRun<std::map<GUIVisibleWindow::WindowType, Ref<FadeGroup>>>();
}

}  // namespace

FadeGroup* GUIVisibleWindow::GetCanvasGroup(WindowType type) {
    // An unregistered type gets an empty entry here, which reads as null.
    return WindowCanvas()[type].Get();
}

void GUIVisibleWindow::Awake() {
    WindowCanvas()[_currentWindow] = _currentCanvasGroup;
}

}  // namespace plonx
