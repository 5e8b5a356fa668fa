/*
 * Fades two frames against each other along a sine of the game time, and switches animals that
 * enter the stopper zone to their idle animation. The zone and either frame may be absent.
 */
#include "game/content/saucer/carrier_controller.h"

#include <cmath>

#include "game/content/animals/animal.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"

namespace plonx {

void CarrierController::StopAnimation(Collider& other) {
    if (auto* animal = other.GetNode().GetComponentInParent<IAnimalController>()) {
        animal->PlayAnimation(Animations::Idle);
    }
}

void CarrierController::SetAlpha(float a, SpriteRenderer& renderer) {
    renderer.Color = renderer.Color.WithAlpha(a);
}

void CarrierController::Start() {
    if (_animationStopper) {
        _animationStopper->OnTriggerEntered.Subscribe(this, &CarrierController::StopAnimation);
    }
}

void CarrierController::Update() {
    // Brings the sine from -1..1 to 0..1. At c = 0.25 the first frame gets alpha 0.25 and the
    // second 0.75.
    const float c = (std::sin(_changeFireHeightPeriod * static_cast<float>(Time::Now())) + 1) / 2;
    if (_frame1) {
        SetAlpha(c, *_frame1);
    }
    if (_frame2) {
        SetAlpha(1 - c, *_frame2);
    }
}

}  // namespace plonx
