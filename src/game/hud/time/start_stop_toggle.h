#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiToggle;
}  // namespace engine

namespace plonx {

class TimeScalePanel;
class TimeScaleService;

/// Switches between full speed and a standstill, in step with the slider of its panel.
class StartStopToggle final : public Component {
public:
    Ref<UiToggle> _toggle;
    Ref<TimeScalePanel> _panel;
    /// The looks for running and for stopped.
    Ref<Node> _start;
    Ref<Node> _stop;

    /// Carries the time scale that it has set.
    Event<float> OnTimeScaleEvent;

private:
    void Construct(Container& container) override;
    void LateUpdate() override;

    void OnToggleValueChanged(bool isOn);
    void ChangeToggleActiveState(bool state);
    void Show(bool isOn) const;

    TimeScaleService* _timeScaleService = nullptr;
};

}  // namespace plonx
