/*
 * Maps virtual keys to device keys in a fixed table, and finds the reverse by scanning it.
 */
#include "game/input_ui/input/keys.h"

#include <algorithm>
#include <array>

namespace plonx {

const std::vector<DeviceKey>& KeyBindings::GetBindedKeys(VirtualKey key) {
    // The rows follow the numeric order of `VirtualKey`, so Rotate, with value 4, reads the fifth.
    // A new virtual key needs its row at the matching place.
    static const std::array<std::vector<DeviceKey>, VirtualKeyCount> VirtualKeyBinds{{
        {},
        {DeviceKey::MB_Left, DeviceKey::TS_Touch0},
        {DeviceKey::MB_Right, DeviceKey::TS_Touch0_SlowTap},
        {DeviceKey::KB_Escape},
        {DeviceKey::KB_Space, DeviceKey::TS_Touch1},
    }};
    return VirtualKeyBinds.at(static_cast<std::size_t>(key));
}

// TS_Touch0 gives Click, the one row that holds it; an unbound device key gives an empty list.
std::vector<VirtualKey> KeyBindings::GetVirtualKeys(DeviceKey key) {
    std::vector<VirtualKey> keys;
    for (int index = 0; index < VirtualKeyCount; ++index) {
        const auto virtualKey = static_cast<VirtualKey>(index);
        if (std::ranges::count(GetBindedKeys(virtualKey), key) > 0) {
            keys.push_back(virtualKey);
        }
    }
    return keys;
}

}  // namespace plonx
