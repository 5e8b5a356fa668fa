/*
 * Waits in an endless loop for the flag to change, and switches the icon's scaler to match.
 */
#include "game/hud/menu/panels/main_menu_panel.h"

namespace plonx {

Task<> MainMenuPanel::FollowFlag() {
    while (true) {
        co_await Until([this] { return _hasAnimation; });
        _animatedIcon->SetEnabled(true);
        co_await While([this] { return _hasAnimation; });
        _animatedIcon->SetEnabled(false);
    }
}

}  // namespace plonx
