#pragma once

#include <vector>

#include "engine/render/renderers/material.h"
#include "game/objects/components/base_object_component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

class ObjectTemperatureController;

/// Shows the temperature part of its keeper burning: chars the sprites, and plays the flames.
class BurningOnTemperatureChanged final : public BaseObjectComponent {
public:
    /// Each of the sprites gets a copy, on which the burning is set.
    Material _burningMaterial;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    std::vector<Ref<ParticleSystem>> _burnParticles;

private:
    void Start() override;
    void Update() override;

    void OnInitialized();
    void OnBurningPercentChanged();
    bool IsAflame() const;
    void Char(float percent);
    void SwitchParticles(bool isOn);

    Ref<ObjectTemperatureController> _objectTemperatureController;
    bool _isMatChanged = false;
    bool _areParticlesOn = false;
};

}  // namespace plonx
