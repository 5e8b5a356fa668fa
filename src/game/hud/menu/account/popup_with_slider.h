#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiSlider;
}  // namespace engine

namespace plonx {

/// Drains slowly while it is held, and refills quickly while it is not.
class SliderButton final : public Component, public PointerHandler {
public:
    float FillPercent() const { return _fillPercent; }
    void SetFillPercent(float value) { _fillPercent = Clamp01(value); }

    void OnPointerDown(const PointerEvent& /*event*/) override { _isDown = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _isDown = false; }

private:
    void Update() override;

    bool _isDown = false;
    float _fillPercent = 1;
};

/// Asks before an account is deleted: its delete button is unlocked, for good, by holding until a gauge is empty.
class PopupWithSlider final : public Component {
public:
    Ref<UiButton> _deleteButton;
    Ref<UiButton> _logoutButton;
    Ref<SliderButton> _sliderButton;
    Ref<UiSlider> _deleteSlider;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace plonx
