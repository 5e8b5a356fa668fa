/*
 * Passes presses to the callback given by Init, and takes the tile's picture from the rotation's
 * current slots. The picture is looked up on waking, in Init and at each activated pack, so it
 * does not matter which of them comes first.
 */
#include "game/hud/menu/panels/scenario_panel_button.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

void ScenarioPanelButton::Init(bool isScenarioFinished, std::function<void(ScenarioPanelButton&)> onButtonClick) {
    if (ScenarioType != plonx::ScenarioType::None) {
        // The views are switched only here, so a kind that is finished later needs another Init to
        // show it.
        finishedStateView->SetActive(isScenarioFinished);
        inProgressStateView->SetActive(!isScenarioFinished);
    }
    _buttonAction = std::move(onButtonClick);
    OnPackChanged();
}

void ScenarioPanelButton::OnPackChanged(const std::string&) {
    if (ScenarioType == plonx::ScenarioType::None || !_manager || !_graphics) {
        return;
    }
    // The first current slot of this kind wins. With no match the preview stays null, and the
    // image is disabled instead of keeping an old picture.
    SpritePtr preview;
    for (const ScenarioTimeSlot& slot : _manager->CurrentScenarios()) {
        if (slot.ScenarioDataLibraries && slot.ScenarioDataLibraries->ScenarioType == ScenarioType) {
            preview = slot.Preview;
            break;
        }
    }
    _graphics->SetEnabled(preview != nullptr);
    _graphics->Sprite = std::move(preview);
}

void ScenarioPanelButton::Construct(Container& container) {
    _manager = container.TryResolve<ScenarioRotationManager>();
}

void ScenarioPanelButton::OnButtonClicked() {
    if (_buttonAction) {
        _buttonAction(*this);
    }
}

void ScenarioPanelButton::Awake() {
    button->OnClick.Subscribe(this, &ScenarioPanelButton::OnButtonClicked);
    if (_manager) {
        _manager->PackActivated.Subscribe(this, &ScenarioPanelButton::OnPackChanged);
    }
    OnPackChanged();
}

}  // namespace plonx
