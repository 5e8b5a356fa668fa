/*
 * Plays the prepared particle systems at a death that passes the filters, and lets them outlive
 * the object.
 */
#include "game/objects/destruction/particle_on_destroy.h"

#include "engine/render/particles/particle_system.h"

namespace plonx {

void ParticleOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
    if (!Covers(_handledDeathType, deathData.Reason) || !PassesFallGate(_minMaxFallVelocity, deathData)) {
        return;
    }
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (!particles) {
            continue;
        }
        Node& node = particles->GetNode();
        node.SetActive(true);
        particles->Play();
        // Detached so that the particles don't go with the object's node. Nothing else owns them
        // then, hence the timed destruction.
        node.SetParent(nullptr);
        node.DestroyAfter(_destroyDelay);
    }
}

}  // namespace plonx
