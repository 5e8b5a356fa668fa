#pragma once

#include "game/hud/menu/toggles/main_menu_toggles_base.h"

namespace plonx {

class PickLocationWindow;

/// Leads to a new scene, a preset, a saved scene or a scenario, in this order.
class PlayToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override;

    void NewSceneClicked();
    void RunPresetsClicked();
    void SavedSceneClicked();
    void StoryModSceneClicked();

private:
    void Construct(Container& container) override;

    Ref<PickLocationWindow> _locationWindow;
};

}  // namespace plonx
