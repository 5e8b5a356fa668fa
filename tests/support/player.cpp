/*
 * Drives a `Runtime` by hand: input goes into `InputState`, and then frames are run so that the
 * game can react to it. Gestures such as `Tap` and `Drag` are built from `Down`, `Move` and `Up`,
 * which take one frame each and keep `_fingers` in step with what the game was told. Labels are
 * looked up among the controls that can be pressed at that moment, so a wait may have to come
 * first. `Launch` sets up each run, for the constructor and for `Restart` alike.
 */
#include "support/player.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/input/input_state.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/textures/image_codec.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/common/prelude.h"

namespace plonx {
namespace {

/// Long enough to span a physics step, and well short of a hold.
constexpr int TapFrames = 5;

// Rounds to the nearest frame: at 120 frames a second 0.3 s is 36 frames, and a time under half a
// frame is none.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Runtime::DefaultFrameTime);
}

const Camera& MainCamera() {
    if (!Camera::Main()) {
        throw std::runtime_error("This scene has no camera");
    }
    return *Camera::Main();
}

// Tries the names of all controls before any text, so a control named "Play" wins over an earlier
// one that merely shows "Play". Among equals the first in the list is taken.
std::optional<Vec2> FindLabel(const std::vector<Player::Control>& controls, std::string_view label) {
    for (const auto member : {&Player::Control::Name, &Player::Control::Text}) {
        if (const auto found = std::ranges::find(controls, label, member); found != controls.end()) {
            return found->Point;
        }
    }
    return std::nullopt;
}

}  // namespace

Player::Player(PlayerOptions options)
    : _options(std::move(options)), _device(std::make_shared<SimulatedDevice>(_options.Device)) {
    if (_options.DataFolder.empty()) {
        // The path goes back into the options, so that `Restart` opens the same folder again.
        _options.DataFolder = _temporaryFolder.emplace().Path();
    }
    Launch(std::nullopt);
}

// Defined here because the header only declares `Runtime`, and `unique_ptr` needs the whole type
// to delete it. Members go in reverse order, so the runtime ends before the device and the
// temporary folder.
Player::~Player() = default;

void Player::Restart() {
    // Read before the old run ends, since `Launch` puts this time into the new one. The old
    // runtime is destroyed before its successor is made.
    const std::int64_t wallClock = Time::UtcTicks();
    _runtime.reset();
    Launch(wallClock);
}

void Player::Launch(std::optional<std::int64_t> wallClock) {
    _runtime = std::make_unique<Runtime>(RuntimeOptions{.IsDriven = true, .Seed = _options.Seed});
    // A new run begins with every finger up, whatever was held before.
    _fingers.assign(Input::MaxTouches, {});
    if (wallClock) {
        Time::SetUtcTicks(*wallClock);
    }
    Storage::Open(_options.DataFolder);
    Screen::SetSize(_options.Width, _options.Height);
    Platform::UseDevice(_device);
    Platform::SetLaunchLink(_options.LaunchLink);
    Platform::SetDebugRun(_options.Debug);
    // Comes last, so that the start function finds the storage, screen, device and launch link in
    // place. An empty function leaves the run without a start.
    if (_options.Start) {
        _options.Start();
    }
}

void Player::RunFrames(int count) {
    _runtime->RunFrames(count);
}

void Player::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

void Player::WaitUntil(const std::function<bool()>& condition, float timeLimit) {
    const auto realDeadline = std::chrono::steady_clock::now() + _realTimeFloor;
    // The condition is tested before each frame, so one that already holds costs no frames. The
    // default 20 s allows 2400 frames; after that the count goes below zero and frames keep
    // running until the real deadline has passed too.
    for (int framesLeft = FramesIn(timeLimit); !condition(); --framesLeft) {
        if (framesLeft <= 0 && std::chrono::steady_clock::now() >= realDeadline) {
            throw std::runtime_error(fmt::format("Still waiting after {} s, in scene {}", timeLimit, SceneName()));
        }
        RunFrames(1);
    }
}

void Player::Await(const TaskHandle& task, float timeLimit) {
    WaitUntil([&task] { return task.IsDone(); }, timeLimit);
    if (const std::exception_ptr error = task.Error()) {
        std::rethrow_exception(error);
    }
}

void Player::Down(int finger, Vec2 point) {
    // `Expect` throws before the game hears of the touch, so a refused call changes nothing.
    Expect(finger, false) = {true, point};
    InputState::Current().FingerDown(finger, point);
    RunFrames(1);
}

void Player::Move(int finger, Vec2 point) {
    Expect(finger, true).Point = point;
    InputState::Current().FingerMove(finger, point);
    RunFrames(1);
}

void Player::Up(int finger) {
    Expect(finger, true).IsDown = false;
    InputState::Current().FingerUp(finger);
    RunFrames(1);
}

bool Player::IsDown(int finger) const {
    return finger >= 0 && finger < Input::MaxTouches && _fingers[finger].IsDown;
}

void Player::Slide(int finger, Vec2 to, float seconds) {
    const Vec2 from = Expect(finger, true).Point;
    // At least one move is made, even for zero seconds. With 36 frames, 35 moves are interpolated
    // and the last goes to `to` itself, free of rounding.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame < frames; ++frame) {
        Move(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Move(finger, to);
}

void Player::Tap(Vec2 point) {
    const int finger = FreeFinger();
    Down(finger, point);
    // `Down` has already run one frame, so the finger stays down for `TapFrames` in all. The frame
    // after `Up` gives the game one more to respond.
    RunFrames(TapFrames - 1);
    Up(finger);
    RunFrames(1);
}

void Player::Tap(std::string_view label) {
    Tap(PointOf(label));
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    const int finger = FreeFinger();
    Down(finger, from);
    Slide(finger, to, seconds);
    Up(finger);
    RunFrames(1);
}

void Player::KeyDown(Key key) {
    InputState::Current().KeyDown(key);
    RunFrames(1);
}

void Player::KeyUp(Key key) {
    InputState::Current().KeyUp(key);
    RunFrames(1);
}

void Player::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Player::Type(std::string text) {
    InputState::Current().Type(std::move(text));
    RunFrames(1);
}

void Player::TurnWheel(float notches) {
    TurnWheel(notches, Screen::Size() / 2.0f);
}

void Player::TurnWheel(float notches, Vec2 point) {
    // The cursor goes first, so that the notches in the same frame apply at this point.
    InputState::Current().MoveCursor(point);
    InputState::Current().TurnWheel(notches);
    RunFrames(1);
}

std::vector<Player::Control> Player::Controls() const {
    return ListPressableControls();
}

bool Player::CanPress(std::string_view label) const {
    return FindLabel(Controls(), label).has_value();
}

Vec2 Player::PointOf(std::string_view label) const {
    const std::vector<Control> controls = Controls();
    if (const auto point = FindLabel(controls, label)) {
        return *point;
    }
    // Names what could have been pressed, so that a failed lookup explains itself.
    std::string names;
    for (const Control& control : controls) {
        names += (names.empty() ? "" : ", ") + control.Name;
    }
    throw std::runtime_error(fmt::format("No control \"{}\" can be pressed; there are: {}", label, names));
}

Vec2 Player::ToScreen(Vec2 worldPoint) const {
    return MainCamera().WorldToScreen(worldPoint);
}

Vec2 Player::ToWorld(Vec2 screenPoint) const {
    return MainCamera().ScreenToWorld(screenPoint);
}

std::string Player::SceneName() const {
    return Scenes::Active().Name();
}

void Player::Screenshot(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng(*Rendering::Get().CaptureScreen());
    WriteFile(std::filesystem::absolute(file), {reinterpret_cast<const char*>(png.data()), png.size()});
}

// Checks that the finger exists and is in the state the caller needs, then returns its record for
// the caller to update. The range comes first, because `IsDown` answers false for a finger out of
// range.
Player::Finger& Player::Expect(int finger, bool down) {
    if (finger < 0 || finger >= Input::MaxTouches) {
        throw std::runtime_error(fmt::format("There is no finger {}", finger));
    }
    if (IsDown(finger) != down) {
        throw std::runtime_error(fmt::format("Finger {} is {}", finger, down ? "not down" : "down already"));
    }
    return _fingers[finger];
}

int Player::FreeFinger() const {
    const auto free = std::ranges::find(_fingers, false, &Finger::IsDown);
    if (free == _fingers.end()) {
        throw std::runtime_error("Every finger is down");
    }
    return static_cast<int>(free - _fingers.begin());
}

}  // namespace plonx
