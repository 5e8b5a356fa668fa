/*
 * Plays random gestures through `Player` until the time is up, typing a text first whenever a
 * field is capturing one. Points are aimed at controls or bodies, or fall anywhere on the screen.
 * All choices draw from `_random` in turn, so adding, removing or reordering a draw changes what a
 * seed plays from there on. The drags end with `LiftFingers`, so that the next gesture does not
 * inherit a finger.
 */
#include "support/monkey.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/common/prelude.h"
#include "support/player.h"

namespace plonx {
namespace {

enum class Gesture { TapControl, DragControl, TapBody, DragBody, DragGround, HoldAndDrag };

/// Each gesture is as likely as it is frequent here.
constexpr Gesture Gestures[] = {
    Gesture::TapControl,  Gesture::TapControl,  Gesture::TapControl, Gesture::TapControl,
    Gesture::DragControl, Gesture::DragControl, Gesture::TapBody,    Gesture::TapBody,
    Gesture::DragBody,    Gesture::DragBody,    Gesture::DragGround, Gesture::HoldAndDrag,
};
constexpr const char* Texts[] = {"monkey", "Żółw 7", "../x", "<b>", " ", "-1e9"};

constexpr int MostFingers = 3;
constexpr float LongestPause = 0.3f;
constexpr float LongestSlide = 0.4f;
constexpr float LongHold = 1.1f;

}  // namespace

Monkey::Monkey(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

void Monkey::Play(float seconds) {
    // Unscaled time runs on while the game is paused, so a monkey that pauses the game still
    // finishes.
    const double end = Time::UnscaledNow() + seconds;
    LiftFingers();
    while (Time::UnscaledNow() < end) {
        if (Input::IsCapturingText()) {
            _player.Type(Texts[_random.Range(0, static_cast<int>(std::size(Texts)))]);
        }
        PlayGesture();
        _player.Wait(_random.Range(0.0f, LongestPause));
    }
}

void Monkey::PlayGesture() {
    // The upper bound is exclusive, so this gives 1 to 3. It is drawn before the gesture is known,
    // even for those that do not use it.
    const int fingerCount = _random.Range(1, MostFingers + 1);
    switch (Gestures[_random.Range(0, static_cast<int>(std::size(Gestures)))]) {
        case Gesture::TapControl:
            return _player.Tap(ControlPoint());
        case Gesture::DragControl:
            return DragWithFingers(ControlPoint(), 1);
        case Gesture::TapBody:
            return _player.Tap(BodyPoint());
        case Gesture::DragBody:
            return DragWithFingers(BodyPoint(), fingerCount);
        case Gesture::DragGround:
            return DragWithFingers(AnyPoint(), fingerCount);
        case Gesture::HoldAndDrag:
            _player.Down(0, AnyPoint());
            _player.Wait(LongHold);
            _player.Slide(0, AnyPoint(), LongestSlide);
            return LiftFingers();
    }
}

// Each finger stays down while the next one lands and slides, so several touch the screen
// together.
void Monkey::DragWithFingers(Vec2 from, int fingerCount) {
    for (int finger = 0; finger < fingerCount; ++finger) {
        _player.Down(finger, finger == 0 ? from : AnyPoint());
        const Vec2 to = Chance(0.3f) ? BodyPoint() : AnyPoint();
        _player.Slide(finger, to, _random.Range(0.0f, LongestSlide));
    }
    // One finger picked at random lifts first, which varies the order of release. With a single
    // finger the range holds only 0.
    _player.Up(_random.Range(0, fingerCount));
    LiftFingers();
}

void Monkey::LiftFingers() {
    for (int finger = 0; finger < Input::MaxTouches; ++finger) {
        // `DragWithFingers` has already lifted one of its fingers, so each is checked first.
        if (_player.IsDown(finger)) {
            _player.Up(finger);
        }
    }
}

Vec2 Monkey::AnyPoint() {
    return Screen::Size() * Vec2{_random.Value(), _random.Value()};
}

Vec2 Monkey::ControlPoint() {
    const auto controls = _player.Controls();
    return controls.empty() ? AnyPoint() : controls[_random.Range(0, static_cast<int>(controls.size()))].Point;
}

Vec2 Monkey::BodyPoint() {
    // Without a main camera no point of the world can be placed on the screen.
    if (!Camera::Main()) {
        return AnyPoint();
    }
    std::vector<Vec2> points;
    for (const Body* body : Scenes::FindComponents<Body>()) {
        const Vec2 point = _player.ToScreen(body->GetNode().Position());
        // Bodies outside the screen are dropped, as a finger could not reach them.
        if (Rect{Vec2(0), Screen::Size()}.Contains(point)) {
            points.push_back(point);
        }
    }
    return points.empty() ? AnyPoint() : points[_random.Range(0, static_cast<int>(points.size()))];
}

}  // namespace plonx
