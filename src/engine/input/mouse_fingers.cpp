/*
 * Plays up to three touch fingers with one mouse and reports them to InputState. The first finger
 * follows the cursor until a second is wanted; then it stays at _firstPosition, and the cursor
 * places and moves the second. Land and Lift report only changes, so repeated presses or releases
 * add nothing.
 */
#include "engine/input/mouse_fingers.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_state.h"

namespace engine {
namespace {

/// Negative, so that they never meet the numbers of a touch screen's fingers.
InputState::FingerId IdOf(MouseFingers::Finger finger) {
    // Counting down from -1 keeps even a finger numbered 0 below zero.
    return -1 - static_cast<int>(finger);
}

}  // namespace

MouseFingers::MouseFingers(InputState& input, float secondFingerGap)
    : _input(input), _secondFingerGap(secondFingerGap) {}

void MouseFingers::Move(Vec2 position) {
    _cursor = position;
    _input.MoveCursor(position);
    if (!IsDown(Finger::First)) {
        return;
    }
    if (!_secondWanted) {
        _firstPosition = position;
        _input.FingerMove(IdOf(Finger::First), position);
    } else if (IsDown(Finger::Second)) {
        _input.FingerMove(IdOf(Finger::Second), position);
    } else if (Distance(position, _firstPosition) >= _secondFingerGap) {
        Land(Finger::Second);
    }
}

void MouseFingers::Press(Finger finger) {
    if (finger == Finger::First) {
        _firstPosition = _cursor;
        Land(finger);
    } else if (finger == Finger::Second) {
        _secondWanted = true;
    } else if (IsDown(Finger::First)) {
        Land(finger);
    }
}

std::optional<Vec2> MouseFingers::Release(Finger finger) {
    if (finger == Finger::First) {
        // The other fingers are lifted first, so neither outlives the first.
        Lift(Finger::Third);
        Lift(Finger::Second);
    }
    Lift(finger);
    if (finger != Finger::Second || !std::exchange(_secondWanted, false) || !IsDown(Finger::First)) {
        return std::nullopt;
    }
    // The cursor returns to where the first finger was held, so that finger does not jump when it
    // follows the cursor again.
    _cursor = _firstPosition;
    return _cursor;
}

void MouseFingers::Reset() {
    // No lifts are reported here, and a later Release finds nothing down to report.
    _secondWanted = false;
    std::ranges::fill(_down, false);
}

void MouseFingers::Land(Finger finger) {
    if (!std::exchange(IsDown(finger), true)) {
        _input.FingerDown(IdOf(finger), _cursor);
    }
}

void MouseFingers::Lift(Finger finger) {
    if (std::exchange(IsDown(finger), false)) {
        _input.FingerUp(IdOf(finger));
    }
}

}  // namespace engine
