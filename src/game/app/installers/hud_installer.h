#pragma once

#include "engine/injection/container.h"
#include "game/hud/game_gui.h"
#include "game/hud/panels/animation_ui_service.h"
#include "game/hud/sandbox_ui_state_handler.h"

namespace plonx {

/// Binds a location's HUD, the record of what it shows, and the animations of its side panels.
struct HudInstaller {
    plonx::GameGUI& GameGUI;

    void Install(Container& container) const {
        container.Bind<FirstLevelPanelAnimation>();
        container.Bind<SecondLevelPanelAnimation>();
        container.BindInstance(GameGUI);
        container.Bind<SandboxUiStateHandler>();
    }
};

}  // namespace plonx
