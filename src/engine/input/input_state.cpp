/*
 * Queues what devices report and turns it into one picture per frame. Advance, run in the Devices
 * phase, ages the touches, clears the last frame's events and applies reports from the front until
 * one answers that it must wait. That report stays at the front and holds back all those behind
 * it, so fingers, keys and text keep their order. The wheel and the cursor bypass the queue.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

bool IsModifier(Key key) {
    return key == Key::Shift || key == Key::Control;
}

}  // namespace

InputState& InputState::Current() {
    return PerRun<InputState>();
}

InputState::InputState() {
    Frame::On(Phase::Devices).Subscribe(this, [this] { Advance(Time::UnscaledDelta()); });
}

void InputState::FingerDown(FingerId finger, Vec2 position) {
    _reports.emplace_back(FingerReport{finger, TouchPhase::Began, position});
}

void InputState::FingerMove(FingerId finger, Vec2 position) {
    _reports.emplace_back(FingerReport{finger, TouchPhase::Moved, position});
}

void InputState::FingerUp(FingerId finger) {
    _reports.emplace_back(FingerReport{finger, TouchPhase::Ended, {}});
}

void InputState::KeyDown(Key key) {
    _reports.emplace_back(KeyEvent{key, true});
}

void InputState::KeyUp(Key key) {
    _reports.emplace_back(KeyEvent{key, false});
}

void InputState::Type(std::string text) {
    _reports.emplace_back(TextReport{std::move(text)});
}

void InputState::TurnWheel(float notches) {
    _pendingWheel += notches;
}

void InputState::MoveCursor(Vec2 position) {
    _cursor = position;
}

void InputState::ReleaseAll() {
    _reports.emplace_back(ReleaseReport{});
}

void InputState::Advance(float unscaledSeconds) {
    AgeTouches(unscaledSeconds);
    _keyEvents.clear();
    _textEvents.clear();
    _wheel = std::exchange(_pendingWheel, 0.0f);
    // This must follow the clearing above, or the key-up events it adds would be lost before
    // anyone read them.
    if (_capturingText) {
        ReleaseKeys();
    }
    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!_reports.empty() && std::visit(apply, _reports.front())) {
        _reports.pop_front();
    }
}

void InputState::AgeTouches(float unscaledSeconds) {
    // A lifted finger has been shown for one frame by now; removing it frees its slot.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.InContact(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
        touch.Duration += unscaledSeconds;
    }
}

bool InputState::Apply(const FingerReport& report) {
    const auto touch = std::ranges::find(_touches, report.Finger,
                                         [this](const Touch& candidate) { return _fingerInSlot[candidate.Slot]; });
    if (report.Phase == TouchPhase::Began) {
        const bool downAlready = touch != _touches.end() && touch->InContact();
        // An extra finger is used up without landing, so its later moves and lift find no touch
        // and are dropped below.
        const bool isOneTooMany = !_isMultiTouch && std::ranges::any_of(_touches, &Touch::InContact);
        return downAlready || isOneTooMany || Land(report);
    }
    if (touch == _touches.end() || !touch->InContact()) {
        return true;
    }
    if (report.Phase == TouchPhase::Moved && report.Position == touch->Position) {
        return true;
    }
    // One frame shows one phase. If a press and a lift arrive together, the lift finds Began and
    // waits; the next frame ages the touch to Stationary and the lift goes through. Moves do
    // merge: from x = 10 to 13 and then 18 gives a Delta of 8.
    if (touch->Phase != TouchPhase::Stationary && touch->Phase != report.Phase) {
        return false;
    }
    touch->Phase = report.Phase;
    // A lift carries an empty position, so only a move may write it.
    if (report.Phase == TouchPhase::Moved) {
        touch->Delta += report.Position - touch->Position;
        touch->Position = report.Position;
    }
    return true;
}

bool InputState::Land(const FingerReport& report) {
    // A lifted finger keeps its slot and its place in the list until the frame is over.
    if (!std::ranges::all_of(_touches, &Touch::InContact)) {
        return false;
    }
    // With slots 0 and 2 taken, the new finger gets 1. With all six taken, nothing lands and the
    // report is dropped.
    for (int slot = 0; slot < Input::MaxTouches; ++slot) {
        if (std::ranges::find(_touches, slot, &Touch::Slot) != _touches.end()) {
            continue;
        }
        _fingerInSlot[slot] = report.Finger;
        _touches.push_back(
            {.Id = ++_lastTouchId, .Slot = slot, .StartPosition = report.Position, .Position = report.Position});
        break;
    }
    return true;
}

bool InputState::Apply(const KeyEvent& report) {
    // Has to be read before _pressed is overwritten. A key still down when text capture ends is in
    // _pressed but not in _held, so its repeats do not count as a new press.
    const bool repeat = report.Down && _pressed[Bit(report.Key)];
    _pressed[Bit(report.Key)] = report.Down;
    if (!_capturingText) {
        if (!repeat) {
            SetHeld(report.Key, report.Down);
        }
    } else if (report.Down && !IsModifier(report.Key)) {
        // Modifiers come from _pressed because _held is emptied during capture.
        _textEvents.push_back({.Text = {},
                               .Key = report.Key,
                               .Shift = _pressed[Bit(Key::Shift)],
                               .Control = _pressed[Bit(Key::Control)]});
    }
    return true;
}

bool InputState::Apply(const TextReport& report) {
    if (_capturingText) {
        _textEvents.push_back({.Text = report.Text});
    }
    return true;
}

bool InputState::Apply(const ReleaseReport&) {
    // A finger that landed in this frame must be seen as Began first, so the whole release waits a
    // frame.
    if (std::ranges::find(_touches, TouchPhase::Began, &Touch::Phase) != _touches.end()) {
        return false;
    }
    for (Touch& touch : _touches) {
        if (touch.InContact()) {
            touch.Phase = TouchPhase::Canceled;
            touch.Delta = {};
        }
    }
    // Without this, the next press of a key whose release went unreported would pass for a repeat.
    _pressed.reset();
    ReleaseKeys();
    return true;
}

void InputState::SetHeld(Key key, bool held) {
    // Events come only from changes, so a release of a key that is not held adds none.
    if (_held[Bit(key)] == held) {
        return;
    }
    _held[Bit(key)] = held;
    _keyEvents.push_back({key, held});
}

void InputState::ReleaseKeys() {
    for (std::size_t bit = 0; bit < _held.size(); ++bit) {
        SetHeld(static_cast<Key>(bit), false);
    }
}

}  // namespace engine
