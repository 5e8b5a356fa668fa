/*
 * Turns pointer positions along a track into a value from 0 to 1, and shows value and size by
 * anchoring the handle.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/controls/track.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so pushing on past an end does not notify.
    if (_value != before) {
        OnValueChanged.Fire(_value);
    }
}

void Scrollbar::SetValueSilently(float value) {
    if (!std::isnan(value)) {
        _value = Clamp01(value);
        Show();
    }
}

void Scrollbar::SetHandleSize(float size) {
    _handleSize = Clamp01(size);
    Show();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    _grabOffset = FractionAlong(TrackOf(*Handle), Direction, event.Position) - HandleStart();
    if (_grabOffset < 0 || _grabOffset > _handleSize) {
        // A press beside the handle centres it on the finger, as far as the track allows.
        _grabOffset = _handleSize / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (IsUsable() && _handleSize < 1) {
        // Undoes `HandleStart`: with a size of 0.2, a start of 0.4 gives 0.4 / 0.8 = 0.5. A handle
        // that fills the track would divide by 0.
        SetValue((FractionAlong(TrackOf(*Handle), Direction, event.Position) - _grabOffset) / (1 - _handleSize));
    }
}

void Scrollbar::OnEnable() {
    Control::OnEnable();
    Show();
}

void Scrollbar::Show() {
    if (Handle) {
        AnchorAlong(*Handle, Direction, HandleStart(), HandleStart() + _handleSize);
    }
}

}  // namespace engine
