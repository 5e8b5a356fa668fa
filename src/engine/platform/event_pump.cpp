/*
 * Takes the events that SDL has queued and turns them into fingers, wheel turns, keys and typed
 * text for the input state, and into focus changes for the platform. Pump first brings SDL's text
 * input into line with the game's, then passes the events one by one to Handle, which picks a
 * handler by type. Mouse and touch positions go through the window's mapping to screen points on
 * the way. Mouse buttons and modifier keys meet in SetMouseFinger, which may also move the
 * system's cursor on a release. The window and the input state are held by reference and must
 * outlive the pump.
 */
#include "engine/platform/event_pump.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/input/input_state.h"
#include "engine/platform/platform.h"
#include "engine/render/display_window.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Finger = MouseFingers::Finger;

/// As a share of the screen's height.
constexpr float SecondFingerGap = 0.06f;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_d, Key::D},
    {SDLK_j, Key::J},
    {SDLK_s, Key::S},
    {SDLK_v, Key::V},
    {SDLK_w, Key::W},
    {SDLK_x, Key::X},
    {SDLK_z, Key::Z},
    {SDLK_F1, Key::F1},
};

Key KeyOf(const SDL_Keysym& symbol) {
    // On a keyboard without Latin letters, the letter keys are known by their places.
    constexpr SDL_Keycode LastAscii = 127;
    // Arrows and function keys have codes above 127 too, so without the test of the place they
    // would be taken for letters. A Cyrillic ф has the code 0x444 and sits in the place of A, so
    // it becomes SDLK_a; a French layout's letters are ASCII and keep their own codes.
    const bool letterKey = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    const SDL_Keycode code =
        letterKey && symbol.sym > LastAscii ? SDLK_a + (symbol.scancode - SDL_SCANCODE_A) : symbol.sym;
    const auto* found = std::ranges::find(Keys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(Keys) ? Key::None : found->second;
}

}  // namespace

// The gap is worked out once, here: a screen 1000 pixels high gives 60. The member _input must
// stay declared before _mouse, which is built from it.
EventPump::EventPump(const DisplayWindow& window)
    : _window(window), _input(InputState::Current()), _mouse(_input, SecondFingerGap * Screen::Size().y) {
    // With the first two hints off, SDL makes no mouse events out of touches and no touches out of
    // the mouse, so one press does not arrive twice. The third lets the click that focuses the
    // window count as a click as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool EventPump::Pump() {
    // This comes before the polling because SDL sends typed text only while its text input is
    // active.
    FollowTextCapture();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        Handle(event);
    }
    return true;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event);
        case SDL_MOUSEMOTION:
            return _mouse.Move(_window.MouseToScreen(Vec2(event.motion.x, event.motion.y)));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event);
        case SDL_MOUSEWHEEL:
            return _input.TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event);
        case SDL_TEXTINPUT:
            return _input.Type(event.text.text);
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        default:
            return;
    }
}

void EventPump::HandleTouch(const SDL_Event& event) {
    // A touchpad's fingers move the mouse, and are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const Vec2 position = _window.TouchToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) {
        _input.FingerDown(event.tfinger.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        _input.FingerMove(event.tfinger.fingerId, position);
    } else {
        _input.FingerUp(event.tfinger.fingerId);
    }
}

void EventPump::HandleMouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The button event has its own position, so the press lands there even if no motion event came
    // before it.
    _mouse.Move(_window.MouseToScreen(Vec2(event.button.x, event.button.y)));
    if (event.button.button == SDL_BUTTON_LEFT) {
        SetMouseFinger(Finger::First, down);
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        SetMouseFinger(Finger::Second, down);
    } else if (event.button.button == SDL_BUTTON_MIDDLE) {
        SetMouseFinger(Finger::Third, down);
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    const Key key = KeyOf(event.key.keysym);
    if (key == Key::None) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    if (down) {
        _input.KeyDown(key);
    } else {
        _input.KeyUp(key);
    }
    // Only a press can be swallowed. A release always goes on, so a finger held since before text
    // capture began is still let go.
    const bool swallowed = down && (event.key.repeat != 0 || Input::IsCapturingText());
    if (!swallowed && (key == Key::Shift || key == Key::Control)) {
        SetMouseFinger(key == Key::Shift ? Finger::Second : Finger::Third, down);
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Platform::SetFocus(true);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release of a button that is let go over another window may not arrive here, so the
        // fingers are reset when focus goes.
        _mouse.Reset();
        Platform::SetFocus(false);
    }
}

void EventPump::SetMouseFinger(Finger finger, bool down) {
    if (down) {
        _mouse.Press(finger);
    } else if (const auto cursor = _mouse.Release(finger)) {
        PutCursorAt(*cursor);
    }
}

void EventPump::PutCursorAt(Vec2 screenPoint) {
    // Inverts MouseToScreen from two samples, which holds while that mapping is a scale and an
    // offset on each axis. If (0, 0) maps to (0, 1080) and (1, 1) to (2, 1078), the step is (2,
    // -2), and the screen point (200, 880) gives the mouse position (100, 100).
    const Vec2 origin = _window.MouseToScreen({0, 0});
    const Vec2 mouse = glm::round((screenPoint - origin) / (_window.MouseToScreen({1, 1}) - origin));
    SDL_WarpMouseInWindow(nullptr, static_cast<int>(mouse.x), static_cast<int>(mouse.y));
}

void EventPump::FollowTextCapture() {
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::IsCapturingText() && !active) {
        SDL_StartTextInput();
    } else if (!Input::IsCapturingText() && active) {
        SDL_StopTextInput();
    }
}

}  // namespace engine
