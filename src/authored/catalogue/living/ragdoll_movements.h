#pragma once

#include "authored/catalogue/living/ragdoll_puppet.h"

/// How a character moves, pose by pose.
namespace plonx::movements {

puppet::Movement Idle();
puppet::Movement Walk();
puppet::Movement Crouch();
puppet::Movement Sit();
puppet::Movement Lie();
puppet::Movement Dance();
puppet::Movement Wave();
puppet::Movement Eat();
puppet::Movement CrouchWalk();
/// A crouch that gathers for a second, then a stretch that leaps and legs drawn up in the air.
puppet::Movement Jump();
/// Doubled up and twisting, as acid eats in.
puppet::Movement Writhe();
puppet::Movement Burn();
puppet::Movement Drive();
puppet::Movement Recoil();
puppet::Movement Reload();

}  // namespace plonx::movements
