#pragma once

#include "game/input_ui/menus/window_base.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

/// The window of the player's tickets and of the free ticket offer, which a ticket counter opens.
class TicketsWindow final : public WindowBase {
public:
    Ref<UiButton> _closeButton;

    TicketsWindow() { Type = WindowType::SkipItPopup; }

private:
    void Awake() override;
    void OnCloseClicked();
};

}  // namespace plonx
