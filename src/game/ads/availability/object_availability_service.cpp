/*
 * Works out which restrictions hold for one object by asking three other services and merging
 * their answers into a single set of flags. The status query runs its three checks one after
 * another, and a hit in one does not skip the next, so several flags can come back together. No
 * answer is stored here, so each call asks the services again.
 */
#include "game/ads/availability/object_availability_service.h"

#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {

ObjectAvailabilityService::ObjectAvailabilityService(ObjectLockService& objectLockService,
                                                     ConsumableObjectsManager& consumableObjectsManager,
                                                     IDailyRewardService& dailyRewardService)
    : _objectLockService(objectLockService),
      _consumableObjectsManager(consumableObjectsManager),
      _dailyRewardService(dailyRewardService) {}

AvailabilityParams ObjectAvailabilityService::GetObjectAvailabilityStatus(const ObjectData* objectData) const {
    AvailabilityParams status = AvailabilityParams::NoExtraParams;
    if (!objectData) {
        return status;
    }
    // Filled in by the lock check below. A lock of a kind other than the two tested adds no flag.
    ItemLockType lockType = ItemLockType::None;
    if (IsBlockedByAds(*objectData, lockType)) {
        if (lockType == ItemLockType::RewardedVideoLock) {
            status = status | AvailabilityParams::BlockedByRewardedAds;
        } else if (lockType == ItemLockType::OneTimeOfferLock) {
            status = status | AvailabilityParams::BlockedByOneTimeOffer;
        }
    }
    if (IsBlockedByDailyReward(*objectData)) {
        status = status | AvailabilityParams::BlockedByIsDailyReward;
    }
    // Being consumable is added on top of a lock: a consumable behind a rewarded lock gives 2 | 16
    // = 18.
    if (IsConsumable(*objectData)) {
        status = status | AvailabilityParams::IsConsumable;
    }
    return status;
}

bool ObjectAvailabilityService::IsBlockedByAds(const ObjectData& objectData, ItemLockType& lockType) const {
    return !_objectLockService.IsItemUnlocked(objectData, lockType);
}

bool ObjectAvailabilityService::IsBlockedByDailyReward(const ObjectData& objectData) const {
    return !_dailyRewardService.IsItemUnlocked(objectData);
}

bool ObjectAvailabilityService::IsConsumable(const ObjectData& objectData) const {
    // An entry in the manager is enough; the amount left plays no part.
    return _consumableObjectsManager.GetConsumableObjectData(objectData.Id) != nullptr;
}

}  // namespace plonx
