#pragma once

#include "game/common/prelude.h"

namespace engine {
class ToggleGroup;
class UiButton;
}  // namespace engine

namespace plonx {

/// A button that closes any open sub-menu and opens the community's invitation.
class DiscordButton final : public Component {
public:
    Ref<UiButton> _button;
    Ref<ToggleGroup> _toggleGroup;

    void OnDicordButtonClicked();

private:
    void Awake() override;
};

}  // namespace plonx
