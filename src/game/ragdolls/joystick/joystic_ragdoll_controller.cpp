/*
 * Steers a ragdoll with two sticks. Each LateUpdate reads the left stick and either starts a jump
 * or lets the right stick turn, aim and fire before the left one chooses between walking,
 * crouching and idling. The current animation state ties the steps together: animations start when
 * it changes, and while it is Jump the Jump routine alone moves the hip. Enable and Disable frame
 * all this, and both stop a leap still under way.
 */
#include "game/ragdolls/joystick/joystic_ragdoll_controller.h"

#include "game/content/weapons/weapon_controller.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"

namespace plonx {
namespace {

/// The pause after landing before the ragdoll stands again.
constexpr float LandingPause = 0.5f;

}  // namespace

void JoysticRagdollController::Validate() {
    LinkBelow(GetNode(), _ragdollBalancerController);
    LinkBelow(GetNode(), _hipController);
    LinkBelow(GetNode(), _ragdollAnimationController);
}

void JoysticRagdollController::Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) {
    // A leap left running would go on setting the hip's speed and would later force the idle state
    // on the new session.
    StopJump();
    _lastAngel = 0;
    _leftJoystick = leftJoystick;
    _rightJoystick = rightJoystick;
    // LateUpdate puts its own hook to rest when there are no sticks, so it cannot wake itself;
    // this line has to.
    SetHookIdle(LateHook, false);
    EnterIdle();
}

void JoysticRagdollController::Disable() {
    StopJump();
    if (_ragdollBalancerController) {
        _ragdollBalancerController->ResetBalanceForce();
    }
    _leftJoystick = nullptr;
    _rightJoystick = nullptr;
    _currentAnimationState = AnimationState::Idle;
    if (_ragdollAnimationController) {
        _ragdollAnimationController->SetSpeed(1);
        _ragdollAnimationController->PlayAnimation(_idleRagdollAnimationContainer);
    }
    if (_hipController) {
        // The factor left behind is 1, whereas EnterIdle, used while the sticks steer, leaves 0.
        _hipController->MoveCoeff = 1;
    }
}

void JoysticRagdollController::StopJump() {
    _jump.Stop();
    _jump = {};
}

RagdollFlipper* JoysticRagdollController::Flipper() {
    return _ragdollBalancerController ? _ragdollBalancerController->RagdollFlipper.Get() : nullptr;
}

bool JoysticRagdollController::HasWeapon() const {
    return _ragdollAnimationController && _ragdollAnimationController->HasWeapon();
}

void JoysticRagdollController::LateUpdate() {
    if (!_leftJoystick || !_rightJoystick) {
        // Steered by nobody, it rests until it is given sticks again.
        SetHookIdle(LateHook, true);
        return;
    }
    // The stick handlers and Jump use both of these without asking again, so they may be called
    // only after this check.
    if (!_hipController || !_ragdollAnimationController) {
        return;
    }
    const Vec2 input = _leftJoystick->Direction() + HandleEditorInput();
    const RagdollFlipper* flipper = Flipper();
    // Read once for the whole frame: if the right stick flips the ragdoll below, aiming and
    // walking use the new facing from the next frame.
    const bool flipped = flipper && flipper->HasFlipped();
    if (_ragdollBalancerController) {
        _ragdollBalancerController->SetBalanceForce(_rotateBalanceForce);
    }
    // The balance force above is still set during a leap, but both sticks are ignored until the
    // pause after landing is over.
    if (_currentAnimationState == AnimationState::Jump) {
        return;
    }
    // A push to the rim, far enough upwards, jumps.
    if (JoysticViewElement::CheckVectorIsOnDge(input) && input.y >= _jumpInputTreashold) {
        // Jump does not set this state itself. Without it, a stick held at the rim would start
        // another leap in the next frame.
        _currentAnimationState = AnimationState::Jump;
        _jump = Jump(input, flipped);
        return;
    }
    HandleRightStick(flipped);
    HandleLeftStick(input, flipped);
}

void JoysticRagdollController::HandleRightStick(bool flipped) {
    const float turn = _rightJoystick->Horizontal();
    // Only a push against the present facing flips. With a threshold of 0.5, -0.6 turns an
    // unflipped ragdoll round, and holding it there does nothing more.
    if ((turn <= -_flipInputTreashold && !flipped) || (turn >= _flipInputTreashold && flipped)) {
        if (RagdollFlipper* flipper = Flipper()) {
            flipper->Flip();
        }
    }

    const float target = JoysticAimTarget(_rightJoystick->Direction(), flipped, _rotationClampAngel);
    // The aim closes in on its target by a limited step: at a speed of 90 and a frame of 0.02
    // seconds it moves by at most 1.8.
    _lastAngel = MoveTowards(_lastAngel, target, _changeAngelSpeed * Time::Delta());
    if (_rotationBone) {
        // The whole offset is taken off the bone's present rotation each time, so the bone's pose
        // has to be set anew between frames, or the turns would add up.
        _rotationBone->SetLocalRotation(_rotationBone->LocalRotation() - _lastAngel);
    }

    if (_rightJoystick->IsOnEdge()) {
        Fire();
    }
}

void JoysticRagdollController::Fire() {
    BaseComponentsKeeper* keeper = Keeper().Get();
    WeaponController* weapon = keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<WeaponController>(true) : nullptr;
    if (!weapon) {
        return;
    }
    if (IWeaponShot* shot = weapon->ShotController()) {
        shot->TryStartShot();
    }
    // Any state but Idle, crouching still included, uses the second limit. The bones are shaken
    // whenever there is a weapon, whether or not a shot began.
    const float reach = _currentAnimationState == AnimationState::Idle ? _minMaxRecoil.x : _minMaxRecoil.y;
    for (const Ref<Node>& bone : _recoilBones) {
        if (bone) {
            bone->SetLocalRotation(bone->LocalRotation() + Random::Range(-reach, reach));
        }
    }
}

void JoysticRagdollController::HandleLeftStick(Vec2 input, bool flipped) {
    const bool crouches = input.y < crouchTreashhold;
    if (std::abs(input.x) >= _moveInputTreashold) {
        // An animation is played only on a change of state; otherwise it would be asked for again
        // in every frame.
        if (!crouches && _currentAnimationState != AnimationState::Walk) {
            Play(HasWeapon() ? _walkWithWeaponAnimationContainer : _walkAnimationContainer, AnimationState::Walk, 1);
        } else if (crouches && _currentAnimationState != AnimationState::CrouchMoving) {
            Play(_crouchWithWeaponAnimationContainer, AnimationState::CrouchMoving, 1);
        }
        // This has to follow Play, which sets the speed to 1.
        _ragdollAnimationController->SetSpeed(std::abs(input.x) * _moveSpeedCoefficient);
        const bool backwards = (input.x <= 0 && !flipped) || (input.x >= 0 && flipped);
        const float factor = _currentAnimationState == AnimationState::CrouchMoving && backwards
                                 ? _sitBackMovingAdditionalCoefficient
                                 : 1;
        // Positive means forwards for the way the ragdoll faces: an input of -0.5 gives +0.5 times
        // the coefficient when flipped and -0.5 times when not.
        _hipController->MoveCoeff = factor * (flipped ? -1.0f : 1.0f) * input.x * _moveSpeedCoefficient;
    } else if (crouches) {
        if (_currentAnimationState != AnimationState::CrouchIdle) {
            Play(_crouchIdleAnimationContainer, AnimationState::CrouchIdle, 1);
            _hipController->MoveCoeff = 0;
        }
    } else if (_currentAnimationState != AnimationState::Idle) {
        EnterIdle();
    }
}

void JoysticRagdollController::EnterIdle() {
    Play(HasWeapon() ? _idleWeaponRagdollAnimationContainer : _idleRagdollAnimationContainer, AnimationState::Idle, 1);
    if (_hipController) {
        _hipController->MoveCoeff = 0;
    }
}

void JoysticRagdollController::Play(const RagdollAnimationPtr& animation, AnimationState state, float speed) {
    _currentAnimationState = state;
    if (_ragdollAnimationController) {
        _ragdollAnimationController->SetSpeed(speed);
        _ragdollAnimationController->PlayAnimation(animation);
    }
}

// Both arguments are taken by value, because the routine outlives the LateUpdate call whose locals
// they were.
Routine JoysticRagdollController::Jump(Vec2 input, bool flipped) {
    _ragdollAnimationController->SetSpeed(1);
    _ragdollAnimationController->PlayAnimation(_jumpAnimationContainer);
    co_await Seconds(_jumpAnimDelay);
    if (_jumpAnimationContainer) {
        // The settings belong to the one jump of all ragdolls, which each leap points anew.
        _jumpAnimationContainer->AnimationSettings.movementDirection = flipped ? -input : input;
    }
    _hipController->MoveCoeff = _jumpCoeff;
    const double pushEnds = Time::Now() + _jumpTime;
    while (Time::Now() < pushEnds) {
        co_await NextFrame();
    }
    _hipController->MoveCoeff = 0;
    // There is no time limit: the ragdoll stays in the jump state until the hip finds something
    // below it or StopJump ends the routine.
    while (!_hipController->TryToFindCollisionBelow()) {
        co_await NextFrame();
    }
    co_await Seconds(LandingPause);
    _jump = {};
    // Leaving the jump state is what lets LateUpdate listen to the sticks again.
    EnterIdle();
}

}  // namespace plonx
