#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

/// What a finger did in this frame. Canceled is a lift that the player did not make: the window lost focus.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    /// Never reused within a run, and at least 1.
    int Id = 0;
    /// 0 to 5: the lowest that was free when the finger landed. Slot 0 is "the first finger".
    int Slot = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 StartPosition{};
    Vec2 Position{};
    /// All of the frame's movement, summed; zero unless the phase is Moved.
    Vec2 Delta{};
    /// Unscaled seconds since the finger landed.
    float Duration = 0;

    /// False in the finger's last frame.
    bool InContact() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// A key going down or up. Never a repeat, and never an up without its down.
struct KeyEvent {
    engine::Key Key = engine::Key::None;
    bool Down = false;
};

/// One keystroke for the focused text field: typed UTF-8 text, or else an editing key (repeats included).
struct TextEvent {
    std::string Text;
    engine::Key Key = engine::Key::None;
    bool Shift = false;
    bool Control = false;
};

/// What the player's devices did in this frame. It changes only in the frame's Devices phase.
///
/// The mouse is reported as fingers, never as buttons. A finger has exactly one phase in a frame: a click quicker
/// than a frame is spread over two, so no reader misses a landing or a lift.
class Input {
public:
    static constexpr int MaxTouches = 6;

    /// The fingers on the screen, oldest first, with those that were lifted in this frame.
    static std::span<const Touch> Touches();

    /// While it is off, a finger that lands beside another is ignored. Those that are down stay.
    static void SetMultiTouchEnabled(bool enabled);

    /// This frame's key presses and releases, in order.
    static std::span<const KeyEvent> KeyEvents();
    static bool IsKeyHeld(Key key);
    /// True in the one frame in which the key went down.
    static bool WasKeyPressed(Key key);
    /// The arrow keys and WASD as a stick: of length 1, or zero.
    static Vec2 KeyboardStick();

    /// Notches that the wheel turned in this frame; positive is away from the player.
    static float Wheel();
    /// Where the mouse is, pressed or not.
    static Vec2 CursorPosition();

    /// While a text field captures the keyboard, keys arrive only as text events, and held keys are released.
    static void SetTextCapture(bool capture);
    static bool IsCapturingText();
    static std::span<const TextEvent> TextEvents();
};

}  // namespace engine
