/*
 * Answers a windowless run from plain fields, recording addresses instead of opening them.
 */
#include "engine/platform/simulated_device.h"

namespace engine {

bool SimulatedDevice::OpenInBrowser(const std::string& address) {
    OpenedAddresses.push_back(address);
    return true;
}

Rect SimulatedDevice::SafeArea(Vec2 screenSize) {
    return SafeRect.value_or(Rect{Vec2(0), screenSize});
}

int SimulatedDevice::SoftKeyboardHeight(bool includeInput) {
    // The input's height counts only above a raised keyboard: 300 and 40 give 340, 0 and 40 give
    // 0.
    return includeInput && KeyboardHeight > 0 ? KeyboardHeight + KeyboardInputHeight : KeyboardHeight;
}

}  // namespace engine
