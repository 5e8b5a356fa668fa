/*
 * Keeps a slider and its text in step with the speed of the game. A change by the slider or by the
 * start-stop toggle goes through ScaleSliderValueChanged, which passes it to the text, the service
 * and the slider, and then tells its listeners whether time runs at full speed. LateUpdate picks
 * up the changes made elsewhere.
 */
#include "game/hud/time/time_scale_panel.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/time/time_scale_service.h"
#include "game/hud/time/start_stop_toggle.h"
#include "game/hud/time/time_scale_text.h"

namespace plonx {

TimeScalePanel::TimeScalePanel() {
    Handles("OnPlayClicked", &TimeScalePanel::OnPlayClicked);
    Handles("OnPauseClicked", &TimeScalePanel::OnPauseClicked);
}

void TimeScalePanel::Construct(Container& container) {
    container.Fill(_timeScaleService);
    _toggle->OnTimeScaleEvent.Subscribe(this, &TimeScalePanel::ScaleSliderValueChanged);
}

void TimeScalePanel::LateUpdate() {
    // A rewind sets the speed too.
    if (ScaleSlider->Value() != Time::Scale()) {
        // Set silently, or a speed that came from elsewhere would be sent to the service as if the
        // player had moved the slider.
        ScaleSlider->SetValueSilently(Time::Scale());
        ScaleValue->SetText(TimeScaleText(Time::Scale()));
    }
}

void TimeScalePanel::OnVisibleChanged() {
    if (IsVisible()) {
        // The slider is heard only while the panel is visible. The call below brings it up to the
        // speed set in the meantime.
        ScaleSlider->OnValueChanged.Subscribe(this, &TimeScalePanel::ScaleSliderValueChanged);
        ScaleSliderValueChanged(Time::Scale());
    } else {
        ScaleSlider->OnValueChanged.Unsubscribe(this);
    }
    UIElement::OnVisibleChanged();
}

void TimeScalePanel::ScaleSliderValueChanged(float value) {
    ScaleValue->SetText(TimeScaleText(value));
    _timeScaleService->SetTimeScale(value);
    // The toggle calls this method too, with 0 or 1, and then the slider has yet to move.
    ScaleSlider->SetValue(value);
    // Only full speed counts as running: 1 sends true, 0.5 sends false.
    OnSliderValueChanged.Fire(value >= 1);
}

void TimeScalePanel::OnPlayClicked(UIElement& /*sender*/) {
    ScaleSlider->SetValue(ScaleSlider->Max());
}

void TimeScalePanel::OnPauseClicked(UIElement& /*sender*/) {
    ScaleSlider->SetValue(ScaleSlider->Min());
}

}  // namespace plonx
