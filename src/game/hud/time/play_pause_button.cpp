#include "game/hud/time/play_pause_button.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "game/common/time/time_scale_service.h"

namespace plonx {

void PlayPauseButton::Construct(Container& container) {
    container.Fill(_timeScaleService);
    _timeScaleService->OnTimeScaleUpdated.Subscribe(this, &PlayPauseButton::OnTimeScaleUpdated);
    button->OnClick.Subscribe(this, &PlayPauseButton::ChangeIsActiveState);
    OnTimeScaleUpdated(_timeScaleService->CurrentTimeScale());
}

void PlayPauseButton::OnTimeScaleUpdated(float timeScale) {
    _isActive = timeScale <= PausedTimeScale;
    activeStateView->SetActive(_isActive);
    inactiveStateView->SetActive(!_isActive);
}

void PlayPauseButton::ChangeIsActiveState() {
    // The service's notice arrives inside the call, and is what changes the state and the look.
    _timeScaleService->SetTimeScale(_isActive ? 1 : 0);
}

}  // namespace plonx
