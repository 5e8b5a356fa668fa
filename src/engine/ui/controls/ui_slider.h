#pragma once

#include "engine/core/event.h"
#include "engine/ui/alignment.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A value in a range, set by pressing or dragging along a track.
class UiSlider : public Control, public DragHandler {
public:
    TrackDirection Direction = TrackDirection::LeftToRight;
    bool WholeNumbers = false;
    /// Anchored from the start of its parent to the value. Optional.
    Ref<UiRect> Fill;
    /// Anchored at the value in its parent, which is the track. Without one the slider's rectangle is the track.
    Ref<UiRect> Handle;

    Event<float> OnValueChanged;
    /// The value once the last finger that held the slider lets go, or the slider goes while one still holds it.
    /// A value whose change moves or resizes the slider itself is applied here rather than at every change.
    Event<float> OnReleased;

    float Min() const { return _min; }
    float Max() const { return _max; }
    /// Clamps the value, notifying if that changes it.
    void SetRange(float min, float max);

    float Value() const { return _value; }
    /// Clamps, and notifies at once and only on a change. NaN is ignored.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float FractionAt(Vec2 screenPoint) const;
    void Show();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    /// How far from the handle's middle it was grabbed, as a fraction of the track.
    float _grabOffset = 0;
};

}  // namespace engine
