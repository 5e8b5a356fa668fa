#pragma once

#include "engine/injection/container.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"

namespace plonx {

/// Binds the window host of the main menu or of a location.
struct WindowsControllerInstaller {
    OnSceneWindowsController& onSceneWindowsController;

    void Install(Container& container) const {
        container.BindInstance(onSceneWindowsController).As<IWindowsController>().Eager();
    }
};

}  // namespace plonx
