#pragma once

#include "engine/core/event.h"
#include "engine/ui/alignment.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A handle that covers part of a track, and a value from 0 to 1 for where it stands.
class Scrollbar final : public Control, public DragHandler {
public:
    TrackDirection Direction = TrackDirection::BottomToTop;
    /// Anchored within its parent, which is the track.
    Ref<UiRect> Handle;

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps, and notifies at once and only on a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    /// The fraction of the track that the handle covers.
    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    float HandleStart() const { return _value * (1 - _handleSize); }
    void Show();

    float _value = 0;
    float _handleSize = 0.2f;
    /// Where the handle was grabbed, from its start, as a fraction of the track.
    float _grabOffset = 0;
};

}  // namespace engine
