#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiSlider;
class UiText;
}  // namespace engine

namespace plonx::legacy {

/// The older slider for the speed of time. It only shows and announces its value, and closes at either button.
class TimeScalePanel final : public Component {
public:
    Ref<UiSlider> slider;
    Ref<UiButton> play;
    Ref<UiButton> pause;
    Ref<UiText> scaleText;

    Event<float> OnTimeScaleChange;

private:
    void Awake() override;

    void ValueChanged(float value);
    void PlayCall();
    void PauseCall();
};

}  // namespace plonx::legacy
