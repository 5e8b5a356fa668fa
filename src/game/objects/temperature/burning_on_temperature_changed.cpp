/*
 * Follows the burning percent of the sibling temperature part and shows it on sprites and
 * particles. A change of the percent chars the sprites and switches the flames, while the update
 * runs only as long as the flames are on and puts them out once the part is no longer aflame.
 * Start subscribes first, then catches up by hand if the models have already been applied.
 */
#include "game/objects/temperature/burning_on_temperature_changed.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

void BurningOnTemperatureChanged::Start() {
    // Until there are flames to put out, the update has nothing to look for.
    SetHookIdle(UpdateHook, !_areParticlesOn);
    _objectTemperatureController = FindSibling<ObjectTemperatureController>();
    ObjectTemperatureController& heat = *_objectTemperatureController;
    heat.BurningPercentChanged.Subscribe(this, &BurningOnTemperatureChanged::OnBurningPercentChanged);
    heat.OnInitalialized.Subscribe(this, &BurningOnTemperatureChanged::OnInitialized);
    if (heat.IsInitialized()) {
        OnInitialized();
    }
}

// Cooling raises no change of the burning percent, so it is looked for here.
void BurningOnTemperatureChanged::Update() {
    if (_areParticlesOn && !IsAflame()) {
        SwitchParticles(false);
    }
}

void BurningOnTemperatureChanged::OnInitialized() {
    // Charred without a condition, so that a cold part that starts at 0.4 shows its burn, which
    // the handler below would pass over.
    Char(_objectTemperatureController->BurningPercent());
    OnBurningPercentChanged();
}

void BurningOnTemperatureChanged::OnBurningPercentChanged() {
    const float percent = _objectTemperatureController->BurningPercent();
    // Between 0 and 1, a part that does not burn leaves its sprites as they were.
    if (percent == 0 || percent >= 1 || _objectTemperatureController->IsBurning()) {
        Char(percent);
    }
    SwitchParticles(percent != 0 && IsAflame());
}

bool BurningOnTemperatureChanged::IsAflame() const {
    const ObjectTemperatureController& heat = *_objectTemperatureController;
    // Strictly above the fire point, though burning begins at it: at exactly 100 of 100 degrees a
    // part burns without flames.
    return heat.IsBurning() && heat.Temperature() > heat.TemperatureToFire() && !heat.IsFireResistance();
}

void BurningOnTemperatureChanged::Char(float percent) {
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) {
        if (!renderer) {
            continue;
        }
        if (!_isMatChanged) {
            renderer->Material = _burningMaterial;
        }
        renderer->Material.StartBurning = Clamp01(percent);
        renderer->Material.StopBurning = Clamp01(percent);
    }
    _isMatChanged = true;
}

void BurningOnTemperatureChanged::SwitchParticles(bool isOn) {
    _areParticlesOn = isOn;
    SetHookIdle(UpdateHook, !isOn);
    for (const Ref<ParticleSystem>& particles : _burnParticles) {
        if (!particles || particles->IsPlaying() == isOn) {
            continue;
        }
        if (isOn) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

}  // namespace plonx
