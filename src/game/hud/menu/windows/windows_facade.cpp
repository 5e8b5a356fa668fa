/*
 * Switches between the menu's windows by type, and hides the side panel when a window other than
 * the main one opens. Only Close brings that panel back; opening the main window leaves it as it
 * is.
 */
#include "game/hud/menu/windows/windows_facade.h"

#include <algorithm>
#include <stdexcept>

#include "engine/injection/container.h"
#include "game/hud/menu/panels/main_menu_panels_controllers.h"

namespace plonx {

void WindowsFacade::ChangeWindow(WindowType windowType, const WindowDataPtr& windowData) {
    if (_currentWindow) {
        _currentWindow->Close();
    }
    const auto match = std::ranges::find(_windows, windowType, [](const auto& window) { return window->Type; });
    if (match == _windows.end()) {
        // The window closed above is still the current one here, so the next call closes it again.
        throw std::invalid_argument(fmt::format("The menu has no window of type {}", static_cast<int>(windowType)));
    }
    _currentWindow = *match;
    _currentWindow->Open(windowData);
    if (windowType != WindowType::MainWindow && _panelsController) {
        _panelsController->Hide();
    }
}

void WindowsFacade::Close() {
    if (!_currentWindow) {
        return;
    }
    // Repeated calls reach the same window, so its Close must bear being called when it is already
    // closed.
    _currentWindow->Close();
    if (_panelsController) {
        _panelsController->Show();
    }
}

bool WindowsFacade::HasWindow(WindowType windowType) const {
    return std::ranges::find(_windows, windowType, [](const auto& window) { return window->Type; }) != _windows.end();
}

void WindowsFacade::Construct(Container& container) {
    _panelsController = container.TryResolve<MainMenuPanelsControllers>();
}

}  // namespace plonx
