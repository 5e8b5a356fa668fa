#include "game/locations/weather/precipitation_vfx.h"

#include "engine/render/particles/particle_system.h"

namespace plonx {

void VFXGroup::Play() {
    GetNode().SetActive(true);
    for (const auto& element : Elements) {
        element->Play();
    }
}

void VFXGroup::Stop() {
    GetNode().SetActive(false);
    for (const auto& element : Elements) {
        element->Stop();
    }
}

void RainVFX::SetIntensity(float multiplier) {
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        // Not taken on waking: the effect is switched off before its scene wakes, yet its intensity can be set.
        if (i == _defaultRates.size()) {
            _defaultRates.push_back(Elements[i]->Rate);
        }
        Elements[i]->Rate = _defaultRates[i] * multiplier;
        Elements[i]->SimulationSpeed = std::max(multiplier, 1.0f);
    }
}

void RainVFX::SetForce(float force, float angle) {
    for (const auto& element : Elements) {
        element->Force = DirectionOf(angle) * force;
    }
}

}  // namespace plonx
