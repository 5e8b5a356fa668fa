#pragma once

#include <vector>

#include "game/hud/menu/windows/menu_windows.h"
#include "game/input_ui/menus/window_base.h"

namespace plonx {

class MainMenuPanelsControllers;

/// The one switch between the windows of the main menu.
class WindowsFacade final : public Component, public IWindowsFacade {
public:
    std::vector<Ref<WindowBase>> _windows;

    /// Closes the current window and opens the first of this type. Throws, after the closing, when there is none.
    void ChangeWindow(WindowType windowType, const WindowDataPtr& windowData = nullptr) override;
    /// Closes the current window, which stays the current one, and brings the side panel back.
    void Close();
    bool HasWindow(WindowType windowType) const;

private:
    void Construct(Container& container) override;

    Ref<WindowBase> _currentWindow;
    /// Empty in a scene without a side panel.
    Ref<MainMenuPanelsControllers> _panelsController;
};

}  // namespace plonx
