/*
 * Reports a tab's number on a click or on request, and colours the shown number by the toggle's
 * state.
 */
#include "game/input_ui/popups/link_toggle.h"

namespace plonx {

namespace {
constexpr Color Amber = Color::FromBytes(255, 195, 47);
}

void LinkToggle::SwitchStateToggle(bool state) {
    TutorialHubToggleAction.Fire(_number);
    SwitchStateVision(state);
}

void LinkToggle::OnPointerClick(const PointerEvent& event) {
    // Fires before the base class handles the click, so subscribers still see the toggle's former
    // state.
    TutorialHubToggleAction.Fire(_number);
    UiToggle::OnPointerClick(event);
}

void TutorialHubToggle::SetNumber(int number) {
    LinkToggle::SetNumber(number);
    if (_numberPage) {
        _numberPage->SetText(std::to_string(number));
    }
}

void TutorialHubToggle::Awake() {
    // Sets the first colour directly, since the subscription covers only later changes.
    SwitchStateVision(IsOn());
    OnValueChanged.Subscribe(this, &TutorialHubToggle::SwitchStateVision);
}

void TutorialHubToggle::SwitchStateVision(bool state) {
    if (_numberPage) {
        _numberPage->Color = state ? colors::Black : Amber;
    }
}

}  // namespace plonx
