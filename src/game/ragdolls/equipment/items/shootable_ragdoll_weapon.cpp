/*
 * Ties a gun's events to its bearer's animations. Equipping subscribes to the shots and, if the
 * gun's node has a projectile component, to its reloads; each handler then sets one trigger on the
 * bearer's animation controller. Unequipping takes the subscriptions back before the base class
 * lets go of the weapon.
 */
#include "game/ragdolls/equipment/items/shootable_ragdoll_weapon.h"

#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {

void ShootableRagdollWeapon::Validate() {
    RagdollWeapon::Validate();
    LinkBelow(GetNode(), weaponController);
}

void ShootableRagdollWeapon::EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                                            ObjectCollisionsController& ragdollCollisionController,
                                            const RagdollWeaponContainer& weaponContainer,
                                            RagdollBoneController& boneController) {
    RagdollWeapon::EquipToRagdoll(ragdoll, ragdollCollisionController, weaponContainer, boneController);
    if (!weaponController) {
        return;
    }
    // Set before the subscriptions below, because both handlers use it without a null check.
    _ragdollAnimationController = ragdoll.animationController;
    weaponController->ShotController()->OnShot.Resubscribe(this, &ShootableRagdollWeapon::OnShot);
    // Optional: a weapon without this component still recoils, but sets off no reload animation.
    _projectileWeaponController = weaponController->GetNode().GetComponent<ProjectileWeaponController>();
    if (_projectileWeaponController) {
        _projectileWeaponController->Reloaded.Resubscribe(this, &ShootableRagdollWeapon::OnReloaded);
    }
}

Task<> ShootableRagdollWeapon::Unequip(float delay, Vec2 dropForce, float dropAngularForce) {
    // Done ahead of the base call and its delay, so a shot fired while the weapon is still coming
    // off no longer moves the former bearer.
    if (weaponController) {
        weaponController->ShotController()->OnShot.Unsubscribe(this);
    }
    if (_projectileWeaponController) {
        _projectileWeaponController->Reloaded.Unsubscribe(this);
    }
    return RagdollWeapon::Unequip(delay, dropForce, dropAngularForce);
}

void ShootableRagdollWeapon::OnShot() const {
    _ragdollAnimationController->SetWeaponRecoilTrigger();
}

void ShootableRagdollWeapon::OnReloaded() const {
    _ragdollAnimationController->SetReloadTrigger();
}

}  // namespace plonx
