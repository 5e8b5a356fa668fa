/*
 * Turns keyboard and touch changes into queued events and offers them to the windows once a frame.
 * Device keys are counted per virtual key, so several can hold the same one, which changes on the
 * first press and the last release. Reading comes before dispatch, so a widget that asks
 * `IsPressed` already sees the whole frame's state. The counts go on while events are disabled.
 */
#include "game/input_ui/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/ui/pointer/pointer_router.h"
#include "game/common/the.h"
#include "game/input_ui/touch/input_v1_manager.h"
#include "game/input_ui/windows/windows_manager.h"

namespace plonx {

namespace {

DeviceKey DeviceKeyOf(Key key) {
    return key == Key::Escape ? DeviceKey::KB_Escape : (key == Key::Space ? DeviceKey::KB_Space : DeviceKey::None);
}

// Fingers beyond the first two slots have no device key and are skipped.
DeviceKey DeviceKeyOf(const Touch& touch) {
    return touch.Slot == 0 ? DeviceKey::TS_Touch0 : (touch.Slot == 1 ? DeviceKey::TS_Touch1 : DeviceKey::None);
}

bool IsSlowTap(const Touch& touch) {
    return touch.Slot == 0 && touch.Phase == TouchPhase::Ended && touch.Duration >= InputEvent::HoldTime;
}

}  // namespace

void InputManager::SetEnabled(bool value) {
    Enabled = value;
    The::InputV1Manager().SetEnabled(value);
    // The toolkit takes its input before the window hosts' update, which would switch it a frame late.
    PointerRouter::Get().SetEnabled(value);
}

float InputManager::GetPressedTime(VirtualKey key, bool allowUnpressed) const {
    if (!allowUnpressed && !IsPressed(key)) {
        return 0;
    }
    return static_cast<float>(static_cast<double>(Time::UtcTicks() - StateOf(key).PressTicks) / Time::TicksPerSecond);
}

void InputManager::OnDeviceKeyDown(DeviceKey deviceKey) {
    // Space held and then a touch in slot 1 take Rotate from 1 to 2: the event goes out with no
    // virtual keys, and the press time stays that of Space.
    InputEvent event{InputEventType::KeyDown, deviceKey, GetVirtualChangeList(deviceKey, +1, 1)};
    for (const VirtualKey key : event.VirtualKeys) {
        StateOf(key).PressTicks = Time::UtcTicks();
        ++StateOf(key).PressNumber;
    }
    _inputEvents.push_back(std::move(event));
}

void InputManager::OnDeviceKeyUp(DeviceKey deviceKey) {
    InputEvent event{InputEventType::KeyUp, deviceKey, GetVirtualChangeList(deviceKey, -1, 0)};
    for (const VirtualKey key : event.VirtualKeys) {
        // The count has just reached 0, so unpressed keys must be allowed here or the time would
        // be 0.
        event.HoldTimes.push_back(GetPressedTime(key, true));
    }
    _inputEvents.push_back(std::move(event));
}

void InputManager::Update() {
    ReadKeyboard();
    ReadTouchKeys();
    _mouse->Update();
    if (_mouse->Moved()) {
        Pointer.Position = _mouse->Position;
    }
    // A widget that fails must not cost the game this frame's landings and lifts.
    Errors::Guard("the interface's input", [this] {
        // Comes after the pointer has moved, so the hover is worked out for its new position.
        The::WindowsManager().RefreshFocus();
        DispatchEvents();
    });
    // Drops what a disabled pump or a failing widget left behind, so that it does not arrive a
    // frame late.
    _inputEvents.clear();
    The::InputV1Manager().Update();
}

void InputManager::ReadKeyboard() {
    for (const KeyEvent& event : Input::KeyEvents()) {
        const DeviceKey deviceKey = DeviceKeyOf(event.Key);
        if (deviceKey == DeviceKey::None) {
            continue;
        }
        if (event.Down) {
            OnDeviceKeyDown(deviceKey);
        } else {
            OnDeviceKeyUp(deviceKey);
        }
    }
}

void InputManager::ReadTouchKeys() {
    for (const Touch& touch : Input::Touches()) {
        const DeviceKey deviceKey = DeviceKeyOf(touch);
        if (deviceKey == DeviceKey::None) {
            continue;
        }
        if (touch.Phase == TouchPhase::Began) {
            OnDeviceKeyDown(deviceKey);
        } else if (!touch.InContact()) {
            OnDeviceKeyUp(deviceKey);
        }
        // The touch's own release is queued first, so widgets see the Click end before a
        // ContextClick goes down and up at once.
        if (IsSlowTap(touch)) {
            OnDeviceKeyDown(DeviceKey::TS_Touch0_SlowTap);
            OnDeviceKeyUp(DeviceKey::TS_Touch0_SlowTap);
        }
    }
}

void InputManager::DispatchEvents() {
    if (!Enabled) {
        return;
    }
    WindowsManager& windows = The::WindowsManager();
    windows.ProcessEvent({.Type = InputEventType::Update, .Value = Time::UnscaledDelta()});
    if (_mouse->Scroll != 0 && _mouse->IsInsideViewport()) {
        _inputEvents.push_back({.Type = InputEventType::Scroll, .Value = _mouse->Scroll});
    }
    // A handler may disable input midway, which ends the loop. Each event leaves the queue before
    // it is offered, so handlers may add more.
    while (Enabled && !_inputEvents.empty()) {
        const InputEvent event = std::move(_inputEvents.front());
        _inputEvents.pop_front();
        windows.ProcessEvent(event);
    }
}

std::vector<VirtualKey> InputManager::GetVirtualChangeList(DeviceKey deviceKey, int delta, int expected) {
    std::vector<VirtualKey> changes;
    for (const VirtualKey key : KeyBindings::GetVirtualKeys(deviceKey)) {
        StateOf(key).PressCount += delta;
        if (StateOf(key).PressCount == expected) {
            changes.push_back(key);
        }
    }
    return changes;
}

}  // namespace plonx
