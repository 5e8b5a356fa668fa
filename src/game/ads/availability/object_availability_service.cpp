#include "game/ads/availability/object_availability_service.h"

#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {

ObjectAvailabilityService::ObjectAvailabilityService(ObjectLockService& objectLockService,
                                                     ConsumableObjectsManager& consumableObjectsManager,
                                                     IDailyRewardService& dailyRewardService)
    : _objectLockService(objectLockService),
      _consumableObjectsManager(consumableObjectsManager),
      _dailyRewardService(dailyRewardService) {}

bool ObjectAvailabilityService::IsBlockedByDailyReward(const ObjectData& objectData) const {
    return !_dailyRewardService.IsItemUnlocked(objectData);
}

bool ObjectAvailabilityService::IsConsumable(const ObjectData& objectData) const {
    return _consumableObjectsManager.GetConsumableObjectData(objectData.Id) != nullptr;
}

}  // namespace plonx
