#include "game/scenarios/bonus/bonus_object_collection_service.h"

#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"

namespace plonx {

BonusObjectCollectionService::BonusObjectCollectionService(ObjectDestructionService& objectDestructionService)
    : _objectDestructionService(objectDestructionService) {}

void BonusObjectCollectionService::CollectObject(ObjectController& objectController,
                                                 BonusCollectionType bonusCollectionType, bool destroy) {
    // A handler may destroy the object itself; the reference then only serves to find it gone.
    const Ref<ObjectController> collected(&objectController);
    OnObjectCollected.Fire(objectController, bonusCollectionType);
    if (destroy && collected) {
        _objectDestructionService.DestroyByController(*collected);
    }
}

}  // namespace plonx
