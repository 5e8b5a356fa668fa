/*
 * The held button moves its own fill each frame, and the popup copies that fill to the slider
 * until it reads zero, then enables deletion and hides both controls.
 */
#include "game/hud/menu/account/popup_with_slider.h"

#include "engine/input/input.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_slider.h"

namespace plonx {

namespace {

// In shares of the gauge a second.
constexpr float DrainSpeed = 0.1f;
constexpr float RefillSpeed = 0.5f;

}  // namespace

void SliderButton::Update() {
    // Time is unscaled, so a changed game speed does not matter. A full gauge empties in 1 / 0.1 =
    // 10 seconds and an empty one fills in 2.
    SetFillPercent(_fillPercent + ((_isDown ? -DrainSpeed : RefillSpeed) * Time::UnscaledDelta()));
    // Ends the hold once no touch is left, even if no OnPointerUp arrived.
    if (Input::Touches().empty()) {
        _isDown = false;
    }
}

void PopupWithSlider::Start() {
    _deleteButton->Interactable = false;
}

void PopupWithSlider::Update() {
    _deleteSlider->SetValue(_sliderButton->FillPercent());
    if (_deleteSlider->Value() <= 0) {
        _deleteButton->Interactable = true;
        _deleteSlider->GetNode().SetActive(false);
        _sliderButton->GetNode().SetActive(false);
    }
}

void PopupWithSlider::OnDestroy() {
    _deleteButton->OnClick.Clear();
    _logoutButton->OnClick.Clear();
}

}  // namespace plonx
