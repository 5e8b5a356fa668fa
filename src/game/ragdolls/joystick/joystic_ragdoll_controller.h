#pragma once

#include <vector>

#include "game/content/joystick/joystic_base_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_library.h"

namespace plonx {

class RagdollAnimationController;
class RagdollBalancerController;
class RagdollFlipper;
class RagdollHipController;

/// Walks a ragdoll from the joystick window. The left stick walks, crouches and jumps by choosing animations and how
/// strongly the hip follows their motion; the right stick turns the ragdoll round, aims its arm and, at its rim, fires
/// what it holds.
class JoysticRagdollController final : public JoysticBaseController {
public:
    /// A left stick lower than this crouches.
    static constexpr float crouchTreashhold = -0.5f;

    enum class AnimationState { Idle = 0, Walk = 1, CrouchMoving = 2, CrouchIdle = 3, Jump = 4 };

    float _moveSpeedCoefficient = 2;
    /// How much faster a crouching ragdoll goes backwards than forwards.
    float _sitBackMovingAdditionalCoefficient = 2;
    /// The least (x) and greatest (y) aim angle, in degrees.
    Vec2 _rotationClampAngel{-80, 80};
    /// The balancer's force while the sticks steer.
    float _rotateBalanceForce = 1000;
    /// The fastest change of the aim angle, in degrees a second.
    float _changeAngelSpeed = 5;
    /// The greatest recoil kick in degrees: x while standing still, y otherwise.
    Vec2 _minMaxRecoil{2, 6};
    float _jumpInputTreashold = 0.65f;
    float _moveInputTreashold = 0.2f;
    float _flipInputTreashold = 0.2f;
    /// Seconds from the start of the jump animation to the leap, how long the leap pushes, and how hard.
    float _jumpAnimDelay = 1;
    float _jumpTime = 0.5f;
    float _jumpCoeff = 30;

    Ref<RagdollBalancerController> _ragdollBalancerController;
    Ref<RagdollHipController> _hipController;
    Ref<RagdollAnimationController> _ragdollAnimationController;
    /// The puppet bone that aims, and those that the recoil kicks.
    Ref<Node> _rotationBone;
    std::vector<Ref<Node>> _recoilBones;

    RagdollAnimationPtr _idleRagdollAnimationContainer;
    RagdollAnimationPtr _idleWeaponRagdollAnimationContainer;
    RagdollAnimationPtr _walkAnimationContainer;
    RagdollAnimationPtr _walkWithWeaponAnimationContainer;
    RagdollAnimationPtr _crouchWithWeaponAnimationContainer;
    RagdollAnimationPtr _crouchIdleAnimationContainer;
    RagdollAnimationPtr _jumpAnimationContainer;

    bool AnimationFireButtonAvailable() const override { return true; }
    bool AlternativeFireButtonAvailable() const override { return false; }
    void Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) override;
    void Disable() override;

    AnimationState CurrentAnimationState() const { return _currentAnimationState; }
    /// The aim angle now, in degrees.
    float LastAngel() const { return _lastAngel; }
    bool IsEnabled() const { return _leftJoystick && _rightJoystick; }

    void Validate() override;

private:
    void LateUpdate() override;

    void HandleRightStick(bool flipped);
    void HandleLeftStick(Vec2 input, bool flipped);
    void Fire();
    void EnterIdle();
    void Play(const RagdollAnimationPtr& animation, AnimationState state, float speed);
    bool HasWeapon() const;
    RagdollFlipper* Flipper();
    Routine Jump(Vec2 input, bool flipped);
    void StopJump();

    Ref<JoysticViewElement> _leftJoystick;
    Ref<JoysticViewElement> _rightJoystick;
    AnimationState _currentAnimationState = AnimationState::Idle;
    float _lastAngel = 0;
    Routine _jump;
};

}  // namespace plonx
