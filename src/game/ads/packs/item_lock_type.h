#pragma once

#include <cstdint>

namespace plonx {

/// What keeps a catalogue item locked.
enum class ItemLockType : std::int32_t {
    None = 0,
    /// Opened by a rewarded advertisement or a skip-it ticket.
    RewardedVideoLock = 1,
    /// Held back from the lists until the tutorial's one-time offer opens it.
    OneTimeOfferLock = 2,
};

}  // namespace plonx
