/*
 * Shows a thruster as on or off. Starting passes through ShowState too, which stops any earlier
 * flame, so repeated starts don't leave two burning.
 */
#include "game/functions_tools/gadgets/thruster_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"

namespace plonx {

void ThrusterAnimation::StartActivatedAnimation() {
    ShowState(true);
    _flameParticle = Instantiate(FlameParticlePrefab, *ParticleSpawnPoint).RequireComponent<ParticleSystem>();
    _flameParticle->Play();
}

void ThrusterAnimation::ShowState(bool isActive) {
    if (Animator) {
        Animator->SetBool(ActivatedAnimationTrigger, isActive);
    }
    // Forgotten as it is stopped, so the same flame isn't stopped twice.
    if (ParticleSystem* flame = std::exchange(_flameParticle, nullptr).Get()) {
        flame->Stop();
    }
}

}  // namespace plonx
