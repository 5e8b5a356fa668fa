#pragma once

#include "game/common/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace plonx {

/// The flame and the rattle of a thruster.
class ThrusterAnimation final : public Component {
public:
    static constexpr const char* ActivatedAnimationTrigger = "IsActive";

    /// Optional.
    Ref<engine::Animator> Animator;
    Ref<Node> ParticleSpawnPoint;

    /// Its root has a particle system that removes itself once it has been stopped and has burnt out.
    TemplatePtr FlameParticlePrefab;

    void StartActivatedAnimation();
    void StartDeactivatedAnimation() { ShowState(false); }

private:
    void ShowState(bool isActive);

    Ref<ParticleSystem> _flameParticle;
};

}  // namespace plonx
