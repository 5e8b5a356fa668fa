#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace plonx {

/// One explosion, in world space and in the simulation's units.
struct ExplosionData {
    /// The nodes of the bodies that are neither pushed nor hurt. Shared with the requester, and may be null.
    std::shared_ptr<const std::vector<Ref<Node>>> IgnoredBodies;
    Vec3 Position;
    float Radius = 0;
    /// The impulse at the centre.
    float Power = 0;
    /// The angular impulse for each unit of impulse.
    float TorquePower = 0;
    /// Added to the vertical part of the direction of each push, before that is normalized.
    float UpwardModifer = 0;
    /// The damage at the centre.
    float MaxDamage = 0;
    /// The heat at the edge of the reach. There is none at the centre.
    float AdditionalTemperature = 0;
};

/// Performs the explosions of a location.
class IExplosionService {
public:
    virtual ~IExplosionService() = default;

    /// Returns at once: the explosion may wait for its turn, and take several frames.
    virtual void RequestExplosion(ExplosionData explosion) = 0;
};

}  // namespace plonx
