#pragma once

#include "game/hud/menu/windows/windows_facade.h"
#include "game/input_ui/windows/window.h"

namespace plonx {

/// The main menu's place in the window stack. It opens the root window before its first frame.
class MainMenuScreen final : public Window {
public:
    Ref<WindowsFacade> _windowsFacade;

    void Init(WindowType initWindow) const { _windowsFacade->ChangeWindow(initWindow); }

private:
    void Start() override { Init(WindowType::MainWindow); }
};

}  // namespace plonx
