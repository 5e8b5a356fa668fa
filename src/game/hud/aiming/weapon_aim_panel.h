#pragma once

#include "game/common/prelude.h"
#include "game/common/signals.h"

namespace engine {
class FadeGroup;
class UiSlider;
}  // namespace engine

namespace plonx {

/// The gauge that fills while two fingers spread to fire a held weapon.
class WeaponAimPanel final : public Component {
public:
    /// From 0 to 1.
    Ref<UiSlider> AimSlider;
    Ref<FadeGroup> CanvasGroup;
    /// Whether the panel is shown or fading in.
    bool IsActive = false;

    /// Cheap enough to be called in every frame of a gesture.
    void EnablePanel();
    void DisablePanel();
    void ChangeSliderValue(float maxValue, float currentValue);
    /// Lets the gauge sink back to empty.
    void ResetSliderValue() { Sink(); }

private:
    static constexpr float _fadeDuration = 0.5f;
    static constexpr float _resetSliderDuration = 1.5f;
    static constexpr Vec2 _panelPositionObjectMenuOff{0, 50};
    static constexpr Vec2 _panelPositionObjectMenuActive{0, 210};

    void Construct(Container& container) override;
    void OnObjectMenuPressed(const ObjectMenuSignals::OnObjectMenuPressSignal& signal);
    Routine Sink();

    bool _hasBegunFadingIn = false;
};

}  // namespace plonx
