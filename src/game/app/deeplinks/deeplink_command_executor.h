#pragma once

#include "game/app/deeplinks/deeplink_command.h"
#include "game/hud/menu/windows/menu_windows.h"

namespace plonx {

class CustomSceneManager;

/// Opens the menu window that a command asks for, as it is constructed.
class DeeplinkCommandExecutor {
public:
    DeeplinkCommandExecutor(const DeeplinkCommand& command, IWindowsFacade& windowsFacade, IMainWindow& mainWindow);

    /// Lives in the main menu's container, and makes itself known to the scene manager.
    class Factory final : public Object {
    public:
        Factory(CustomSceneManager& sceneManager, IWindowsFacade& windowsFacade, IMainWindow& mainWindow);

        DeeplinkCommandExecutor Create(const DeeplinkCommand& command) const {
            return {command, _windowsFacade, _mainWindow};
        }

    private:
        IWindowsFacade& _windowsFacade;
        IMainWindow& _mainWindow;
    };
};

}  // namespace plonx
