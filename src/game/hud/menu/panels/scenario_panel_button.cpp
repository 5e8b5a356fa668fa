#include "game/hud/menu/panels/scenario_panel_button.h"

#include "engine/ui/controls/ui_button.h"

namespace plonx {

void ScenarioPanelButton::Init(bool isScenarioFinished, std::function<void(ScenarioPanelButton&)> onButtonClick) {
    if (ScenarioType != plonx::ScenarioType::None) {
        finishedStateView->SetActive(isScenarioFinished);
        inProgressStateView->SetActive(!isScenarioFinished);
    }
    _buttonAction = std::move(onButtonClick);
}

void ScenarioPanelButton::OnButtonClicked() {
    if (_buttonAction) {
        _buttonAction(*this);
    }
}

void ScenarioPanelButton::Awake() {
    button->OnClick.Subscribe(this, &ScenarioPanelButton::OnButtonClicked);
}

}  // namespace plonx
