#pragma once

#include <vector>

#include "game/objects/destruction/on_destroy_base_effect.h"

namespace plonx {

/// Kicks bodies when an object dies. Add it after the effect that releases them.
class ForceOnDestroy final : public OnDestroyBaseEffect {
public:
    std::vector<Ref<Node>> _picestoForce;
    /// An impulse, in the simulation's units.
    Vec2 _force;
    /// The impulse turns with the object, and comes with an angular one.
    bool _isLocal = false;
    float _torqueValue = 0.4f;
    /// See `PassesFallGate`.
    Vec2 _minMaxFallVelocity;
    DamageType _handledDeathType = DeathData::EverythingReason;

    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;
};

}  // namespace plonx
