/*
 * Subscribes to the object's death and passes it to the virtual `OnDestroyed`, where the derived
 * effects act.
 */
#include "game/objects/destruction/on_destroy_base_effect.h"

#include "game/objects/object_controller.h"

namespace plonx {

void OnDestroyBaseEffect::OnDestroyed(ObjectController* /*targetController*/, const DeathData& /*deathData*/) {
    // Only warns of a repeat and does not stop the override. While disabled, the flag is left as
    // it was.
    if (IsEnabled() && std::exchange(_isDestroyed, true)) {
        Log::Warning("Event called multiple times");
    }
}

void OnDestroyBaseEffect::Start() {
    const Ref object = FindSibling<ObjectController>();
    object->OnDeath.Subscribe(this,
                              [this](ObjectController& dead, const DeathData& death) { OnDestroyed(&dead, death); });
}

bool OnDestroyBaseEffect::PassesFallGate(Vec2 minMax, const DeathData& deathData) {
    if (deathData.Reason != DamageType::Fall || !deathData.Collidion2d || minMax == Vec2(0)) {
        return true;
    }
    const float speed = Length(deathData.Collidion2d->RelativeVelocity);
    // Both ends count: with (5, 20), a speed of 5 passes and 25 does not.
    return speed >= minMax.x && speed <= minMax.y;
}

}  // namespace plonx
