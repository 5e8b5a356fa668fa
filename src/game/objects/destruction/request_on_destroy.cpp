/*
 * Hands the dead object's controller to the destruction service when the cause of death is
 * covered. A null controller or another cause does nothing, not even the base class's step.
 */
#include "game/objects/destruction/request_on_destroy.h"

#include "engine/injection/container.h"
#include "game/objects/lifecycle/object_destruction_service.h"

namespace plonx {

void RequestOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    if (targetController && Covers(_handledDeathType, deathData.Reason)) {
        OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
        _destructionService->DestroyByController(*targetController);
    }
}

void RequestOnDestroy::Construct(Container& container) {
    container.Fill(_destructionService);
}

}  // namespace plonx
