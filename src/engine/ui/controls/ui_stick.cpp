/*
 * Turns one finger's position, or the keyboard, into a deflection. The finger that claims the
 * stick owns it until it lifts or the stick is disabled, and other fingers are ignored.
 * `Direction` applies the limits at each read, so `_pull` stays raw.
 */
#include "engine/ui/controls/ui_stick.h"

#include "engine/input/input.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Vec2 UiStick::Direction() const {
    if (!IsUsable() || !PointerRouter::Get().IsEnabled()) {
        return {};
    }
    Vec2 pull = _finger || !FollowsKeyboard ? _pull : Input::KeyboardStick();
    if (OnlyAxis) {
        Along(pull, OnlyAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal) = 0;
    }
    // The dead zone only cuts off and does not rescale: at 0.2, a pull of 0.2 reads as zero and
    // 0.21 as 0.21.
    return Length(pull) <= DeadZone ? Vec2{} : ClampLength(pull, 1);
}

void UiStick::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!_finger) {
        _finger = event.Finger;
        OnDrag(event);
    }
}

void UiStick::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    if (_finger == event.Finger) {
        LetGo();
    }
}

void UiStick::OnDrag(const PointerEvent& event) {
    if (_finger == event.Finger) {
        const Rect area = Rectangle().LocalRect();
        // The lower bound of 1 avoids dividing by zero in an empty rectangle.
        _pull = (Rectangle().ScreenToLocal(event.Position) - area.Center()) / glm::max(area.Extents(), 1.0f);
    }
}

void UiStick::OnDisable() {
    Control::OnDisable();
    LetGo();
}

void UiStick::LateUpdate() {
    if (Knob) {
        // Uses the limited direction, so the knob also follows the keyboard and returns to the
        // middle when the stick is unusable.
        Knob->SetAnchoredPosition(Direction() * Rectangle().LocalRect().Extents() * KnobRange);
    }
}

void UiStick::LetGo() {
    _finger.reset();
    _pull = {};
}

}  // namespace engine
