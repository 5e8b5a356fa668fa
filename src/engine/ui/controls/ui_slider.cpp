/*
 * Maps presses and drags on a track to a value, and places the fill and the handle to match. Input
 * becomes a fraction, then a value through `SetNormalizedValue`, and ends in `SetValueSilently`,
 * which rounds, clamps and redraws. `SetValue` wraps that step and compares before and after to
 * decide whether to notify.
 */
#include "engine/ui/controls/ui_slider.h"

#include "engine/ui/controls/track.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UiSlider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Redraws even when the value stays the same: a value of 1 moves the handle from the end to
    // the middle when the range grows from 0–1 to 0–2.
    SetValue(_value);
}

void UiSlider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        OnValueChanged.Fire(_value);
    }
}

void UiSlider::SetValueSilently(float value) {
    if (!std::isnan(value)) {
        _value = Clamp(WholeNumbers ? std::round(value) : value, _min, _max);
        Show();
    }
}

float UiSlider::NormalizedValue() const {
    return InverseLerp(_min, _max, _value);
}

void UiSlider::SetNormalizedValue(float fraction) {
    SetValue(std::lerp(_min, _max, Clamp01(fraction)));
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Taking hold of the handle must not nudge the value.
    if (Handle && Handle->ContainsScreenPoint(event.Position)) {
        // Drags subtract this offset. A handle at 0.5 grabbed at 0.53 keeps 0.03, so a finger at
        // 0.63 sets 0.6.
        _grabOffset = FractionAt(event.Position) - NormalizedValue();
    } else {
        _grabOffset = 0;
        OnDrag(event);
    }
}

void UiSlider::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    // The base class has handled the lift by now, so a press that remains belongs to another
    // finger.
    if (!IsPressed()) {
        OnReleased.Fire(_value);
    }
}

void UiSlider::OnDrag(const PointerEvent& event) {
    if (IsUsable()) {
        SetNormalizedValue(FractionAt(event.Position) - _grabOffset);
    }
}

void UiSlider::OnEnable() {
    Control::OnEnable();
    Show();
}

void UiSlider::OnDisable() {
    // Read before the base class handles the disabling, to know whether a hold was cut short.
    const bool held = IsPressed();
    Control::OnDisable();
    if (held) {
        OnReleased.Fire(_value);
    }
}

float UiSlider::FractionAt(Vec2 screenPoint) const {
    return FractionAlong(Handle ? TrackOf(*Handle) : Rectangle(), Direction, screenPoint);
}

void UiSlider::Show() {
    if (Fill) {
        AnchorAlong(*Fill, Direction, 0, NormalizedValue());
    }
    if (Handle) {
        AnchorAlong(*Handle, Direction, NormalizedValue(), NormalizedValue());
    }
}

}  // namespace engine
