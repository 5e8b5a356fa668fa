#pragma once

#include <cstdint>

#include "game/ads/packs/item_lock_type.h"

namespace plonx {

class ConsumableObjectsManager;
class IDailyRewardService;
class ObjectData;
class ObjectLockService;

/// Why an object cannot be used freely, as flags. Lists, the lock overlay and the popups read them.
enum class AvailabilityParams : std::int32_t {
    NoExtraParams = 0,
    /// A pack opened by a rewarded advertisement still locks it.
    BlockedByRewardedAds = 2,
    /// The daily rewards have not given it yet.
    BlockedByIsDailyReward = 8,
    /// It has a limited number of uses.
    IsConsumable = 16,
    /// A one-time offer still locks it.
    BlockedByOneTimeOffer = 32,
};

constexpr AvailabilityParams operator|(AvailabilityParams a, AvailabilityParams b) {
    return static_cast<AvailabilityParams>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Whether the set holds every bit of the flag.
constexpr bool HasFlag(AvailabilityParams set, AvailabilityParams flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

/// Gathers, for one object, the advertisement lock, the daily-reward lock and its limited uses into one set of flags.
/// One for each location; it keeps nothing of its own.
class ObjectAvailabilityService final {
public:
    ObjectAvailabilityService(ObjectLockService& objectLockService, ConsumableObjectsManager& consumableObjectsManager,
                              IDailyRewardService& dailyRewardService);

    /// `NoExtraParams` for no object; otherwise every flag that holds.
    AvailabilityParams GetObjectAvailabilityStatus(const ObjectData* objectData) const;
    /// Whether a pack still locks the object, and by what kind of lock.
    bool IsBlockedByAds(const ObjectData& objectData, ItemLockType& lockType) const;
    bool IsBlockedByDailyReward(const ObjectData& objectData) const;
    bool IsConsumable(const ObjectData& objectData) const;

private:
    ObjectLockService& _objectLockService;
    ConsumableObjectsManager& _consumableObjectsManager;
    IDailyRewardService& _dailyRewardService;
};

}  // namespace plonx
