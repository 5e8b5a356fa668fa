#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authored/game.h"
#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/platform/simulated_device.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/pointer/pressable.h"

namespace engine {
class Runtime;
class TaskHandle;
}  // namespace engine

namespace plonx {

struct PlayerOptions {
    /// Empty is a fresh temporary folder, which goes with the player.
    std::filesystem::path DataFolder;
    int Width = 1920;
    int Height = 1080;
    std::uint64_t Seed = 1;
    std::string LaunchLink;
    bool Debug = false;
    /// How the machine starts out; from then on it is `Player::Device`.
    engine::SimulatedDevice Device;
    /// Called at the start of each run, before its first frame. A test may build a scene of its own instead.
    std::function<void()> Start = StartGame;
};

/// Plays the real game without a display, at 120 frames a second on driven clocks and as fast as it can.
/// Points are screen pixels from the bottom left. What cannot be done throws `std::runtime_error`.
class Player {
public:
    using Control = engine::PressableControl;

    explicit Player(PlayerOptions options = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Quits and starts again. Only the data folder, the device and the wall clock survive.
    void Restart();
    /// Changes hold from the next restart.
    PlayerOptions& Options() { return _options; }
    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }
    /// The machine as the game sees it: its network, its browser and so on.
    engine::SimulatedDevice& Device() { return *_device; }

    void RunFrames(int count);
    void Wait(float seconds);
    /// Runs frames until the condition holds, and throws if it does not in time: once the game's clock has run the
    /// limit and the wall clock has run the floor for answers that come in real time.
    void WaitUntil(const std::function<bool()>& condition, float timeLimit = 20);
    /// The game's frames run far faster than a server answers, and a loaded machine answers later still, so waits for
    /// an answer give up only after this much real time too. None by default.
    void SetRealTimeFloor(std::chrono::seconds floor) { _realTimeFloor = floor; }
    /// Runs frames until the task is done, and throws its failure.
    void Await(const engine::TaskHandle& task, float timeLimit = 20);

    // Fingers 0 to 5. Each call takes one frame.
    void Down(int finger, engine::Vec2 point);
    void Move(int finger, engine::Vec2 point);
    void Up(int finger);
    bool IsDown(int finger) const;
    /// Moves a finger that is down along a straight line, and leaves it down.
    void Slide(int finger, engine::Vec2 to, float seconds);

    /// These use the lowest finger that is free.
    void Tap(engine::Vec2 point);
    /// Taps the control with this node name or visible text.
    void Tap(std::string_view label);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);

    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    void PressKey(engine::Key key);
    void Type(std::string text);
    /// Turns the wheel with the mouse in the middle of the screen, or at a point.
    void TurnWheel(float notches);
    void TurnWheel(float notches, engine::Vec2 point);

    std::vector<Control> Controls() const;
    bool CanPress(std::string_view label) const;
    /// Where `Tap(label)` would press.
    engine::Vec2 PointOf(std::string_view label) const;
    /// Where the main camera shows a point of the world, and the reverse.
    engine::Vec2 ToScreen(engine::Vec2 worldPoint) const;
    engine::Vec2 ToWorld(engine::Vec2 screenPoint) const;
    /// The name of the active scene.
    std::string SceneName() const;
    /// Writes the screen as a PNG file. Nothing is drawn otherwise.
    void Screenshot(const std::filesystem::path& file) const;

private:
    struct Finger {
        bool IsDown = false;
        engine::Vec2 Point;
    };

    void Launch(std::optional<std::int64_t> wallClock);
    Finger& Expect(int finger, bool down);
    int FreeFinger() const;

    PlayerOptions _options;
    std::chrono::seconds _realTimeFloor{0};
    std::optional<engine::TemporaryFolder> _temporaryFolder;
    std::shared_ptr<engine::SimulatedDevice> _device;
    std::unique_ptr<engine::Runtime> _runtime;
    std::vector<Finger> _fingers;
};

}  // namespace plonx
