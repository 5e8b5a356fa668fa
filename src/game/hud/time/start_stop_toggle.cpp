#include "game/hud/time/start_stop_toggle.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/app/time/time_scale_service.h"
#include "game/hud/time/time_scale_panel.h"

namespace plonx {

void StartStopToggle::Construct(Container& container) {
    container.Fill(_timeScaleService);
    _toggle->OnValueChanged.Subscribe(this, &StartStopToggle::OnToggleValueChanged);
    _panel->OnSliderValueChanged.Subscribe(this, &StartStopToggle::ChangeToggleActiveState);
    ChangeToggleActiveState(Time::Scale() != 0);
}

void StartStopToggle::OnToggleValueChanged(bool isOn) {
    const float timeScale = isOn ? 1 : 0;
    _timeScaleService->SetTimeScale(timeScale);
    OnTimeScaleEvent.Fire(timeScale);
    _start->SetActive(isOn);
    _stop->SetActive(!isOn);
}

void StartStopToggle::ChangeToggleActiveState(bool state) {
    _toggle->SetOn(state);
}

}  // namespace plonx
