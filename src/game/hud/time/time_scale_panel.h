#pragma once

#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class UiSlider;
class UiText;
}  // namespace engine

namespace plonx {

class StartStopToggle;
class TimeScaleService;

/// The slider for the speed of time. Crossing 1 switches its toggle, so that leaving full speed pauses, and slow motion
/// is reached from below.
class TimeScalePanel final : public UIElement {
public:
    Ref<UiSlider> ScaleSlider;
    Ref<UiText> ScaleValue;
    Ref<StartStopToggle> _toggle;

    /// Carries whether time now runs at full speed, or faster.
    Event<bool> OnSliderValueChanged;

    TimeScalePanel();

private:
    void Construct(Container& container) override;
    void LateUpdate() override;
    void OnVisibleChanged() override;

    void ScaleSliderValueChanged(float value);
    void OnPlayClicked(UIElement& sender);
    void OnPauseClicked(UIElement& sender);

    TimeScaleService* _timeScaleService = nullptr;
};

}  // namespace plonx
