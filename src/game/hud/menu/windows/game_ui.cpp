/*
 * Wires the window's three buttons: one flips a flag of the animator, and the other two go through
 * ChangePanel, which keeps at most one panel shown.
 */
#include "game/hud/menu/windows/game_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/ui_button.h"

namespace plonx {

void GameUI::TimeScaleCall() {
    ChangePanel(*timeScaleUI);
    OnClickTimeScale.Fire();
}

void GameUI::PLONXCall() {
    const std::string_view parameter = booleanName;
    animator->SetBool(parameter, !animator->GetBool(parameter));
}

void GameUI::ChangePanel(Node& newPanel) {
    if (_currentPanel == &newPanel) {
        // The panel stays the current one while it is hidden, so another press on the same button
        // shows it again.
        newPanel.SetActive(!newPanel.IsActiveSelf());
        return;
    }
    if (_currentPanel) {
        _currentPanel->SetActive(false);
    }
    _currentPanel = newPanel;
    newPanel.SetActive(true);
}

void GameUI::Awake() {
    plonx->OnClick.Subscribe(this, &GameUI::PLONXCall);
    timeScale->OnClick.Subscribe(this, &GameUI::TimeScaleCall);
    tools->OnClick.Subscribe(this, &GameUI::ToolsCall);
}

}  // namespace plonx
