#pragma once

#include "game/objects/components/base_object_component.h"
#include "game/objects/health/damagable.h"

namespace plonx {

class ObjectController;

/// The base of what happens when an object dies. Effects act in the order in which they start, at every death. They
/// listen only from their start, so an object that is loaded dead does not explode again.
class OnDestroyBaseEffect : public BaseObjectComponent, public IDestroyable {
public:
    /// An override calls this one when it acts. The controller is null when the effect is set off by hand.
    virtual void OnDestroyed(ObjectController* targetController, const DeathData& deathData);

protected:
    void Start() override;

    /// Whether a death by a crash came at a speed from `minMax.x` to `minMax.y`. Any other death passes, as does every
    /// one while both are 0.
    static bool PassesFallGate(Vec2 minMax, const DeathData& deathData);

private:
    bool _isDestroyed = false;
};

}  // namespace plonx
