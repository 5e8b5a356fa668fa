#pragma once

#include "game/input_ui/menus/window_base.h"

namespace plonx {

/// The main menu's switcher of windows, as the scene manager and links see it. It sits on a root node.
class IWindowsFacade {
public:
    virtual ~IWindowsFacade() = default;

    /// The data may be null.
    virtual void ChangeWindow(WindowType windowType, const WindowDataPtr& windowData) = 0;
};

/// The main menu's first window, as a link sees it.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;

    virtual void Collapse() = 0;
};

}  // namespace plonx
