/*
 * Looks up an event's changed keys and their hold times by shared position.
 */
#include "game/input_ui/input/input_event.h"

#include <algorithm>

namespace plonx {

bool InputEvent::IsKey(VirtualKey key) const {
    return std::ranges::find(VirtualKeys, key) != VirtualKeys.end();
}

float InputEvent::GetHoldTime(VirtualKey key) const {
    const auto index = static_cast<std::size_t>(std::ranges::find(VirtualKeys, key) - VirtualKeys.begin());
    // On a key down `HoldTimes` is empty, and a missing key's index equals the list's size, so
    // both give 0.
    return index < HoldTimes.size() ? HoldTimes[index] : 0;
}

}  // namespace plonx
