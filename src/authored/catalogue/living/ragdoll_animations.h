#pragma once

#include "engine/animation/animation_machine.h"
#include "game/ragdolls/animation/ragdoll_animation_library.h"

namespace plonx {

/// What a character can be told to do. Saves hold these numbers.
enum class RagdollAnimationId {
    Idle = 0,
    Walk = 1,
    Crouch = 2,
    Sit = 3,
    Lie = 4,
    Dance = 5,
    Wave = 6,
    Eat = 7,
    CrouchWalk = 8,
    Jump = 9,
    Writhe = 10,
};

RagdollAnimationPtr RagdollAnimation(RagdollAnimationId id);
std::shared_ptr<const RagdollAnimationLibrary> RagdollAnimations();

/// Plays each animation with and without a weapon in hand, and burning, driving, recoil and reloading over them.
AnimationMachinePtr RagdollAnimationMachine();

}  // namespace plonx
