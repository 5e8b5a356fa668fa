/*
 * Gives readers the current InputState's fields without copying the lists, so a span should not be
 * kept past the frame: the next advance clears or changes what it points to.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_state.h"

namespace engine {
namespace {

float Push(Key arrow, Key letter) {
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(letter) ? 1.0f : 0.0f;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return InputState::Current()._touches;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    InputState::Current()._isMultiTouch = enabled;
}

std::span<const KeyEvent> Input::KeyEvents() {
    return InputState::Current()._keyEvents;
}

bool Input::IsKeyHeld(Key key) {
    return InputState::Current()._held[static_cast<std::size_t>(key)];
}

bool Input::WasKeyPressed(Key key) {
    // Searches the events, not the held set, so a key pressed and released within one frame still
    // counts.
    return std::ranges::any_of(KeyEvents(), [key](const KeyEvent& event) { return event.Down && event.Key == key; });
}

Vec2 Input::KeyboardStick() {
    // Opposite keys cancel, so Right with A gives 0 across; Up with D gives (1, 1), which is
    // scaled to about (0.71, 0.71).
    return Normalized(
        {Push(Key::Right, Key::D) - Push(Key::Left, Key::A), Push(Key::Up, Key::W) - Push(Key::Down, Key::S)});
}

float Input::Wheel() {
    return InputState::Current()._wheel;
}

Vec2 Input::CursorPosition() {
    return InputState::Current()._cursor;
}

void Input::SetTextCapture(bool capture) {
    InputState::Current()._capturingText = capture;
}

bool Input::IsCapturingText() {
    return InputState::Current()._capturingText;
}

std::span<const TextEvent> Input::TextEvents() {
    return InputState::Current()._textEvents;
}

}  // namespace engine
