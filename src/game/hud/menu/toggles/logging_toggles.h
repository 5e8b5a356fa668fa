#pragma once

#include "game/hud/menu/toggles/main_menu_toggles_base.h"

namespace plonx {

// The entries of these two only write to the log, which is why the menu shows neither.

/// Offers the graphics, the controls and the sounds.
class SettingsToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override {
        MainMenuTogglesBase::OnButtonClicked(index);
        RunEntry(index, *this,
                 {&SettingsToggle::GraphicsClicked, &SettingsToggle::ControlsClicked, &SettingsToggle::SoundsClicked});
    }

    void GraphicsClicked() { Log::Info("GraphicsClicked"); }
    void ControlsClicked() { Log::Info("ControlsClicked"); }
    void SoundsClicked() { Log::Info("SoundsClicked"); }
};

/// Offers the player's own constructions.
class CustomConstructionToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override {
        MainMenuTogglesBase::OnButtonClicked(index);
        RunEntry(index, *this, {&CustomConstructionToggle::CustomConstructionClicked});
    }

    void CustomConstructionClicked() { Log::Info("CustomConstructionClicked"); }
};

}  // namespace plonx
