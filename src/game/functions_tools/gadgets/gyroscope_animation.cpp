/*
 * Switches the sprites and the animator between on and off, and sets the rollers upright again
 * each frame while on. Both directions go through ShowState, which ends the earlier roller loop
 * first.
 */
#include "game/functions_tools/gadgets/gyroscope_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace plonx {

void GyroscopeAnimation::StartActivatedAnimation() {
    ShowState(true);
    _returnToZeroCoroutine = ReturnToZeroAngle();
}

void GyroscopeAnimation::StartDeactivatedAnimation() {
    ShowState(false);
    // With the loop stopped, nothing holds the rollers at zero, so they take the node's own
    // rotation.
    TurnRollers(GetNode().Rotation());
}

void GyroscopeAnimation::ShowState(bool isActive) {
    _returnToZeroCoroutine.Stop();
    ActivatedSprite->SetEnabled(isActive);
    DeactivatedSprite->SetEnabled(!isActive);
    Animator->SetBool(ActivatedAnimationTrigger, isActive);
}

void GyroscopeAnimation::TurnRollers(float degrees) const {
    for (const Ref<SpriteRenderer>& roller : RollerSpriteList) {
        roller->GetNode().SetRotation(degrees);
    }
}

Routine GyroscopeAnimation::ReturnToZeroAngle() {
    while (IsEnabled()) {
        co_await NextFrame();
        TurnRollers(0);
    }
}

}  // namespace plonx
