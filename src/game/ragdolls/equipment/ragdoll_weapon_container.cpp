/*
 * Maps weapon groups to string literals, so the returned views never dangle; an unlisted value
 * reads as "Other".
 */
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"

namespace plonx {

std::string_view NameOf(WeaponType type) {
    switch (type) {
        case WeaponType::Firearm:
            return "Firearm";
        case WeaponType::Melee:
            return "Melee";
        default:
            return "Other";
    }
}

}  // namespace plonx
