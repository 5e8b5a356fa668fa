#pragma once

#include "engine/injection/container.h"
#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace plonx {

class MainMenuPanelsControllers;
class MainWindow;
class PickLocationWindow;

/// Binds the windows of the main menu and what runs links in it, and starts the check for an update.
struct WindowsFacadeInstaller {
    MainWindow& _mainWindow;
    PickLocationWindow& _pickLocationWindow;
    MainMenuPanelsControllers& _mainMenuPanel;
    // What the update popup is made of.
    Canvas& _canvasRoot;
    TemplatePtr _confirmationPopup;
    SpritePtr _backImage;

    void Install(Container& container) const;
};

}  // namespace plonx
