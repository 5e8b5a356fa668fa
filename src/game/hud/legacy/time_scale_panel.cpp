/*
 * Lets the slider hold the speed: the buttons set it to its maximum or minimum and hide the panel,
 * while its change handler writes the text and fires the event.
 */
#include "game/hud/legacy/time_scale_panel.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/hud/time/time_scale_text.h"

namespace plonx::legacy {

void TimeScalePanel::Awake() {
    // Subscribed before the starting value is set, so that a change notice from it is not missed.
    slider->OnValueChanged.Subscribe(this, &TimeScalePanel::ValueChanged);
    slider->SetValue(1);
    play->OnClick.Subscribe(this, &TimeScalePanel::PlayCall);
    pause->OnClick.Subscribe(this, &TimeScalePanel::PauseCall);
}

void TimeScalePanel::ValueChanged(float value) {
    scaleText->SetText(TimeScaleText(value));
    OnTimeScaleChange.Fire(value);
}

void TimeScalePanel::PlayCall() {
    slider->SetValue(slider->Max());
    GetNode().SetActive(false);
}

void TimeScalePanel::PauseCall() {
    slider->SetValue(slider->Min());
    GetNode().SetActive(false);
}

}  // namespace plonx::legacy
