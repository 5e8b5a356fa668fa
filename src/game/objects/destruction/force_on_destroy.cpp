/*
 * Gives every listed piece with a body the same impulse, once the death has passed the filters for
 * cause and crash speed.
 */
#include "game/objects/destruction/force_on_destroy.h"

#include "engine/physics/body.h"

namespace plonx {

void ForceOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    if (!Covers(_handledDeathType, deathData.Reason) || !PassesFallGate(_minMaxFallVelocity, deathData)) {
        return;
    }
    OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
    for (const Ref<Node>& piece : _picestoForce) {
        Body* body = piece ? piece->GetComponent<Body>() : nullptr;
        if (!body) {
            continue;
        }
        // For an object turned 90 degrees counterclockwise, a local force of (0, 5) pushes along
        // (-5, 0).
        body->AddForce(_isLocal ? GetNode().TransformDirection(_force) : _force, ForceMode::Impulse);
        if (_isLocal) {
            body->AddTorque(_torqueValue, ForceMode::Impulse);
        }
    }
}

}  // namespace plonx
