#pragma once

#include <vector>

#include "game/objects/destruction/on_destroy_base_effect.h"

namespace engine {
class ParticleSystem;
}

namespace plonx {

/// Plays particles when an object dies, and sets them free so that they outlast it.
class ParticleOnDestroy final : public OnDestroyBaseEffect {
public:
    /// Each on a node of its own, which may be inactive until then.
    std::vector<Ref<ParticleSystem>> _particles;
    /// The game time for which those nodes are kept.
    float _destroyDelay = 3;
    /// See `PassesFallGate`.
    Vec2 _minMaxFallVelocity;
    DamageType _handledDeathType = DeathData::EverythingReason;

    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;
};

}  // namespace plonx
