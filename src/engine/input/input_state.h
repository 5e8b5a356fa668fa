#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input.h"

namespace engine {

/// The writing side of `Input`. A window, a script or a test reports what happened at any time, and the next frame
/// shows it.
class InputState final : public Object {
public:
    /// Whatever the reporter tells its fingers apart by. It may be used again after a lift.
    using FingerId = std::int64_t;

    /// The state that `Input` reads. It advances by itself in each frame's Devices phase.
    static InputState& Current();

    InputState();

    /// A seventh finger, and a finger that is down already, are ignored.
    void FingerDown(FingerId finger, Vec2 position);
    void FingerMove(FingerId finger, Vec2 position);
    void FingerUp(FingerId finger);
    /// Repeats may be reported: only a text field sees them.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string text);
    void TurnWheel(float notches);
    void MoveCursor(Vec2 position);
    /// Cancels every finger and releases every key, for when the window loses focus.
    void ReleaseAll();

private:
    friend class Input;

    struct FingerReport {
        FingerId Finger;
        TouchPhase Phase;
        Vec2 Position;
    };
    struct TextReport {
        std::string Text;
    };
    struct ReleaseReport {};
    using Report = std::variant<FingerReport, KeyEvent, TextReport, ReleaseReport>;
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// Begins a frame of this length, and takes in as many reports as one frame can show.
    void Advance(float unscaledSeconds);

    // Each returns false when the report has to wait for the next frame.
    bool Apply(const FingerReport& report);
    bool Apply(const KeyEvent& report);
    bool Apply(const TextReport& report);
    bool Apply(const ReleaseReport& report);

    void AgeTouches(float unscaledSeconds);
    bool Land(const FingerReport& report);
    void SetHeld(Key key, bool held);
    void ReleaseKeys();

    std::deque<Report> _reports;
    std::vector<Touch> _touches;
    FingerId _fingerInSlot[Input::MaxTouches] = {};
    int _lastTouchId = 0;
    bool _isMultiTouch = true;

    /// What is down on the keyboard, and the part of that which the game has been told of.
    KeySet _pressed;
    KeySet _held;
    std::vector<KeyEvent> _keyEvents;
    std::vector<TextEvent> _textEvents;
    bool _capturingText = false;

    float _pendingWheel = 0;
    float _wheel = 0;
    Vec2 _cursor{};
};

}  // namespace engine
