/*
 * Swaps in the fired sprite at each shot and restores the normal one halfway through the gap,
 * before the next shot can start.
 */
#include "game/content/weapons/weapon_animation.h"

#include "game/content/weapons/projectile_weapon_controller.h"

namespace plonx {

void WeaponAnimation::Start() {
    _weaponController->OnShot.Subscribe(this, &WeaponAnimation::Flash);
}

Routine WeaponAnimation::Flash() {
    _view->SetSprite(_shotedSprite);
    co_await Seconds(_weaponController->TimeBetweenShots() / 2);
    _view->SetSprite(_normalSprite);
}

}  // namespace plonx
