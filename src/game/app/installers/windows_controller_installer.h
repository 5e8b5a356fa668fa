#pragma once

#include "engine/injection/container.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"

namespace plonx {

/// Binds the window host of a scene, and its switch between menu windows.
struct WindowsControllerInstaller {
    OnSceneWindowsController& onSceneWindowsController;
    /// Null for a scene that can have no menu windows.
    WindowsFacade* windowsFacade = nullptr;

    void Install(Container& container) const {
        container.BindInstance(onSceneWindowsController).As<IWindowsController>().Eager();
        if (windowsFacade) {
            container.BindInstance(*windowsFacade).As<IWindowsFacade>().Eager();
        }
    }
};

}  // namespace plonx
