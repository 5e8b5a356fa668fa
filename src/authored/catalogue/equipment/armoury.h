#pragma once

#include <vector>

#include "game/ragdolls/equipment/ragdoll_weapon_container.h"

namespace plonx {

/// Everything that a character can hold, in the order in which the equipment window offers it.
const std::vector<RagdollWeaponContainerPtr>& Armoury();

}  // namespace plonx
