#pragma once

#include <vector>

namespace plonx {

/// A physical key, button or touch. The value with its low 8 bits cleared is its group.
enum class DeviceKey {
    None = 0,
    KB_Escape = 256,
    KB_Space = 257,
    MB_Left = 512,
    MB_Right = 513,
    TS_Touch0 = 768,
    TS_Touch0_SlowTap = 769,
    TS_Touch1 = 770,
    Count = 771,
};

/// What a device key means to the interface.
enum class VirtualKey { None = 0, Click = 1, ContextClick = 2, Escape = 3, Rotate = 4 };
inline constexpr int VirtualKeyCount = 5;

/// Which device keys press which virtual keys. An unbound key has an empty list.
class KeyBindings {
public:
    static const std::vector<DeviceKey>& GetBindedKeys(VirtualKey key);
    static std::vector<VirtualKey> GetVirtualKeys(DeviceKey key);
};

}  // namespace plonx
