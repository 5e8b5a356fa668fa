/*
 * Sets the global time scale at once, while the physics step follows in the next fixed update.
 */
#include "game/common/time/time_scale_service.h"

namespace plonx {

void TimeScaleService::SetTimeScale(float timeScale) {
    Time::SetScale(timeScale);
    OnTimeScaleUpdated.Fire(timeScale);
}

void TimeScaleService::FixedUpdate() {
    // A pause keeps the last step, because scale 0 would make it 0.
    if (Time::Scale() > 0) {
        Time::SetFixedStep(Time::DefaultFixedStep * Time::Scale());
    }
}

void TimeScaleService::OnDestroy() {
    Time::SetFixedStep(Time::DefaultFixedStep);
}

}  // namespace plonx
