#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "game/input_ui/input/input_event.h"
#include "game/input_ui/input/touch_device.h"

namespace plonx {

/// Where the interface believes the pointer is, in screen pixels. It stays where the last finger left it.
struct VirtualPointer {
    Vec2 Position;
};

/// The root input pump. Each frame it moves the pointer, has the hover refreshed, offers the windows an update, the
/// key events and the scroll, and only then lets the fingers through to the game.
class InputManager final : public Component {
public:
    VirtualPointer Pointer;
    /// Whether events reach the windows. Writing it alone leaves the game's fingers as they are.
    bool Enabled = true;

    /// Switches the windows' events and the game's fingers together. The pointer and the hover go on regardless.
    void SetEnabled(bool value);

    bool IsPressed(VirtualKey key) const { return StateOf(key).PressCount > 0; }
    /// Seconds on the wall clock since the key went down. For a key that is up it is 0, unless that is allowed.
    float GetPressedTime(VirtualKey key, bool allowUnpressed = false) const;
    /// Tells one press of the key from the next.
    int PressNumber(VirtualKey key) const { return StateOf(key).PressNumber; }

    void OnDeviceKeyDown(DeviceKey deviceKey);
    void OnDeviceKeyUp(DeviceKey deviceKey);

private:
    struct KeyState {
        /// How many of the bound device keys are down.
        int PressCount = 0;
        int PressNumber = 0;
        std::int64_t PressTicks = 0;
    };

    void Update() override;

    void ReadKeyboard();
    void ReadTouchKeys();
    void DispatchEvents();
    /// Counts the press or release, and returns the virtual keys whose count it brings to `expected`.
    std::vector<VirtualKey> GetVirtualChangeList(DeviceKey deviceKey, int delta, int expected);

    KeyState& StateOf(VirtualKey key) { return _keys.at(static_cast<std::size_t>(key)); }
    const KeyState& StateOf(VirtualKey key) const { return _keys.at(static_cast<std::size_t>(key)); }

    std::unique_ptr<VirtualMouseDevice> _mouse = std::make_unique<TouchDevice>();
    std::deque<InputEvent> _inputEvents;
    std::array<KeyState, VirtualKeyCount> _keys;
};

}  // namespace plonx
