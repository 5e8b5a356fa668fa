#pragma once

#include "engine/input/mouse_fingers.h"

union SDL_Event;

namespace engine {

class DisplayWindow;

/// Carries the window's events to the input state and the platform.
///
/// The left button is the first finger, the right button or Shift the second, and the middle button or Ctrl the third.
class EventPump {
public:
    explicit EventPump(const DisplayWindow& window);

    /// Takes every event that is waiting. False once the player has closed the window.
    bool Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetMouseFinger(MouseFingers::Finger finger, bool down);
    void PutCursorAt(Vec2 screenPoint);
    void FollowTextCapture();

    const DisplayWindow& _window;
    InputState& _input;
    MouseFingers _mouse;
};

}  // namespace engine
