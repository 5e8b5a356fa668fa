#pragma once

#include <vector>

#include "game/objects/destruction/on_destroy_base_effect.h"

namespace plonx {

class ObjectsPhysicsController;

/// Pushes and spins bodies at random, for one step, when an object dies. Forces are in the simulation's units.
class AddRandomForceToPiecesOnDestroy final : public OnDestroyBaseEffect {
public:
    std::vector<Ref<ObjectsPhysicsController>> Targets;
    float MaxForceX = 100;
    float MaxForceY = 100;
    float MaxTorque = 100;
    /// Scales the push but not the spin. A machine may set it to how hard it is working.
    float ForceMultiplier = 0;

    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;
};

}  // namespace plonx
