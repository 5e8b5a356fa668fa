/*
 * Fades the aiming gauge in and out and drives its slider. `EnablePanel` may be called repeatedly
 * during a gesture, and only the first call after a `DisablePanel` starts a fade. The node stays
 * active until the fade-out ends.
 */
#include "game/hud/aiming/weapon_aim_panel.h"

#include <algorithm>
#include <utility>

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

void WeaponAimPanel::EnablePanel() {
    IsActive = true;
    GetNode().SetActive(true);
    // A fade that began again in every frame would only creep towards its end.
    if (!std::exchange(_hasBegunFadingIn, true)) {
        // Stops a fade-out that is still running, whose completion would deactivate the node just
        // shown.
        Tween::KillAll(CanvasGroup);
        TweenAlpha(*CanvasGroup, 1, _fadeDuration);
    }
}

void WeaponAimPanel::DisablePanel() {
    IsActive = false;
    _hasBegunFadingIn = false;
    TweenAlpha(*CanvasGroup, 0, _fadeDuration).OnComplete(this, [this] { GetNode().SetActive(false); });
    AimSlider->SetValue(0);
}

void WeaponAimPanel::ChangeSliderValue(float maxValue, float currentValue) {
    // 50 of 200 gives 0.25, and 300 of 200 is held at 1.
    AimSlider->SetValue(std::min(currentValue / maxValue, 1.0f));
}

void WeaponAimPanel::Construct(Container& container) {
    container.Resolve<SignalBus>().Subscribe<ObjectMenuSignals::OnObjectMenuPressSignal>(
        this, &WeaponAimPanel::OnObjectMenuPressed);
}

void WeaponAimPanel::OnObjectMenuPressed(const ObjectMenuSignals::OnObjectMenuPressSignal& signal) {
    UiRect::Of(AimSlider->GetNode())
        .SetAnchoredPosition(signal.IsActive ? _panelPositionObjectMenuActive : _panelPositionObjectMenuOff);
}

Routine WeaponAimPanel::Sink() {
    float elapsed = 0;
    while (elapsed < _resetSliderDuration) {
        elapsed += Time::UnscaledDelta();
        // Starts from the slider's present value, not the first one, so the fall is faster than
        // linear: with frames of 0.15 s, 1 becomes 0.9 and then 0.72.
        AimSlider->SetValue(Lerp(AimSlider->Value(), 0, elapsed / _resetSliderDuration));
        co_await NextFrame();
    }
    AimSlider->SetValue(0);
}

}  // namespace plonx
