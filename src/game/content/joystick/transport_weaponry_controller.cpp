/*
 * Passes one switch on to each weapon in the list, and reports on only when no weapon is off.
 */
#include "game/content/joystick/transport_weaponry_controller.h"

#include "game/content/weapons/weapon_controller.h"

namespace plonx {

bool TransportWeaponryController::IsActivated() const {
    // An empty slot counts as on, so it cannot hold the answer at false.
    return std::ranges::all_of(weapons,
                               [](const Ref<WeaponController>& weapon) { return !weapon || weapon->IsActivated(); });
}

void TransportWeaponryController::ChangeActivatedState(bool state) {
    for (const Ref<WeaponController>& weapon : weapons) {
        if (weapon) {
            weapon->ChangeActivatedState(state);
        }
    }
}

}  // namespace plonx
