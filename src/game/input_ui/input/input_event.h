#pragma once

#include <vector>

#include "game/input_ui/input/keys.h"

namespace plonx {

enum class InputEventType { Unknown = 0, KeyDown = 1, KeyUp = 2, KeyPulse = 3, Scroll = 4, Update = 5 };

/// What windows and widgets are offered: a change of virtual keys, a scroll, or the passing of a frame.
struct InputEvent {
    /// In seconds: the longest short tap, and the shortest long hold.
    static constexpr float ShortTapTime = 0.125f;
    static constexpr float HoldTime = 1;

    InputEventType Type = InputEventType::Unknown;
    plonx::DeviceKey DeviceKey = plonx::DeviceKey::None;
    /// The keys that changed. It is empty when another device key already holds them, or still does.
    std::vector<VirtualKey> VirtualKeys;
    /// For a key up: the seconds that each of `VirtualKeys` was held.
    std::vector<float> HoldTimes;
    /// The amount of a scroll, or the unscaled frame time of an update.
    float Value = 0;

    bool IsKeyEvent() const { return IsKeyDownEvent() || IsKeyUpEvent() || Type == InputEventType::KeyPulse; }
    bool IsKeyDownEvent() const { return Type == InputEventType::KeyDown; }
    bool IsKeyUpEvent() const { return Type == InputEventType::KeyUp; }
    bool IsScrollEvent() const { return Type == InputEventType::Scroll; }
    bool IsUpdateEvent() const { return Type == InputEventType::Update; }

    bool IsKey(VirtualKey key) const;
    bool IsTriggered(VirtualKey key) const { return IsKey(key) && IsKeyEvent() && !IsKeyUpEvent(); }
    bool IsKeyDown(VirtualKey key) const { return IsKeyDownEvent() && IsKey(key); }
    bool IsKeyUp(VirtualKey key) const { return IsKeyUpEvent() && IsKey(key); }
    bool IsShortTap(VirtualKey key) const { return IsKeyUp(key) && GetHoldTime(key) <= ShortTapTime; }
    bool IsLongHoldTap(VirtualKey key) const { return IsKeyUp(key) && GetHoldTime(key) >= HoldTime; }
    /// 0 unless this event releases the key.
    float GetHoldTime(VirtualKey key) const;

    bool IsPointerKey() const { return IsKey(VirtualKey::Click) || IsKey(VirtualKey::ContextClick); }
    bool IsClickDown() const { return IsKeyDown(VirtualKey::Click); }
    bool IsClickUp() const { return IsKeyUp(VirtualKey::Click); }
    bool IsContextClickDown() const { return IsKeyDown(VirtualKey::ContextClick); }
    bool IsContextClickUp() const { return IsKeyUp(VirtualKey::ContextClick); }
};

}  // namespace plonx
