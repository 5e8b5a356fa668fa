#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"

namespace plonx {

/// Plays an effect and the sound that lies on its node, if there is one, from its start.
inline void PlayWithSound(engine::ParticleSystem& effect) {
    effect.Play();
    if (auto* sound = effect.GetNode().GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
}

}  // namespace plonx
