#include "game/hud/time/start_stop_toggle.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/common/time/time_scale_service.h"
#include "game/hud/time/time_scale_panel.h"

namespace plonx {

void StartStopToggle::Construct(Container& container) {
    container.Fill(_timeScaleService);
    _toggle->OnValueChanged.Subscribe(this, &StartStopToggle::OnToggleValueChanged);
    _panel->OnSliderValueChanged.Subscribe(this, &StartStopToggle::ChangeToggleActiveState);
    ChangeToggleActiveState(Time::Scale() != 0);
}

void StartStopToggle::LateUpdate() {
    // A rewind sets the speed too. The service's notice is no use here: it also comes amid the slider's own changes.
    if (const bool isRunning = Time::Scale() >= 1; isRunning != _toggle->IsOn()) {
        _toggle->SetOnSilently(isRunning);
        Show(isRunning);
    }
}

void StartStopToggle::OnToggleValueChanged(bool isOn) {
    const float timeScale = isOn ? 1 : 0;
    _timeScaleService->SetTimeScale(timeScale);
    OnTimeScaleEvent.Fire(timeScale);
    Show(isOn);
}

void StartStopToggle::ChangeToggleActiveState(bool state) {
    _toggle->SetOn(state);
}

void StartStopToggle::Show(bool isOn) const {
    _start->SetActive(isOn);
    _stop->SetActive(!isOn);
}

}  // namespace plonx
