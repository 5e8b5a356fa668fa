/*
 * Follows the temperature of the ragdoll and turns the burnt share into two effects: the burning
 * animation, switched on and off at one threshold, and death past another.
 */
#include "game/ragdolls/health/kil_ragdoll_on_burning_percent.h"

#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"

namespace plonx {
namespace {

constexpr float FatalDamage = 1 << 30;

}  // namespace

void KilRagdollOnBurningPercent::Start() {
    if (!_objectTemperatureController) {
        _objectTemperatureController = FindSibling<ObjectTemperatureController>();
    }
    ObjectTemperatureController& heat = *_objectTemperatureController;
    heat.OnInitalialized.Subscribe(this, &KilRagdollOnBurningPercent::OnBurningPercentChanged);
    heat.BurningPercentChanged.Subscribe(this, &KilRagdollOnBurningPercent::OnBurningPercentChanged);
    // The temperature may have been initialized before this Start, and then its event has already
    // gone by.
    if (heat.IsInitialized()) {
        OnBurningPercentChanged();
    }
}

void KilRagdollOnBurningPercent::OnBurningPercentChanged() {
    const float percent = _objectTemperatureController->BurningPercent();
    // With a threshold of 0.1, a share of 0.15 starts the animation and 0.05 ends it, while
    // exactly 0.1 changes nothing, so the controller is told once per crossing.
    if (_animationChanged ? percent < _changeAnimPercent : percent > _changeAnimPercent) {
        _animationChanged = !_animationChanged;
        _ragdollAnimationController->SetIsBurning(_animationChanged);
    }
    if (percent > _killPercent) {
        // Straight to the model: not even an indestructible ragdoll outlives this.
        GetNode().RequireComponent<RagdollHealthController>().RuntimeModel()->Damage(FatalDamage,
                                                                                     DamageType::Explosion);
    }
}

}  // namespace plonx
