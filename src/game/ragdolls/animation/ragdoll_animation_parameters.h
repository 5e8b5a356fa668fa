/*
 * Gives the state machine's parameters one shared set of compile-time names.
 */
#pragma once

#include "engine/animation/animation_machine.h"

/// The parameters that drive a ragdoll's state machine.
namespace plonx::ragdoll_parameters {

inline constexpr engine::AnimationName IsBurning = "IsBurning";
inline constexpr engine::AnimationName IsDriving = "IsDriving";
inline constexpr engine::AnimationName HasWeapon = "HasWeapon";
// Carries a `UniqueId`, the number that saves hold too, so renumbering an animation affects both
// the state machine and existing saves.
inline constexpr engine::AnimationName CurrentAnimationId = "CurrentAnimationId";
inline constexpr engine::AnimationName ChangeAnimation = "ChangeAnimation";
inline constexpr engine::AnimationName ReloadWeapon = "ReloadWeapon";
inline constexpr engine::AnimationName WeaponRecoil = "WeaponRecoil";

}  // namespace plonx::ragdoll_parameters
