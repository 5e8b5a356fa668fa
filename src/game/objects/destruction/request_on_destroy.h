#pragma once

#include "game/objects/destruction/on_destroy_base_effect.h"

namespace plonx {

class ObjectDestructionService;

/// Removes an object that has died. Without this, the dead stay.
class RequestOnDestroy final : public OnDestroyBaseEffect {
public:
    DamageType _handledDeathType = DeathData::EverythingReason;

    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;

private:
    void Construct(Container& container) override;

    ObjectDestructionService* _destructionService = nullptr;
};

}  // namespace plonx
