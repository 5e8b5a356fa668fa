#pragma once

#include "game/ragdolls/equipment/items/ragdoll_weapon.h"

namespace plonx {

class ProjectileWeaponController;
class RagdollAnimationController;
class WeaponController;

/// A held firearm: its bearer recoils at each shot, and goes through the motions of reloading.
class ShootableRagdollWeapon final : public RagdollWeapon {
public:
    Ref<WeaponController> weaponController;

    void Validate() override;

    void EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                        ObjectCollisionsController& ragdollCollisionController,
                        const RagdollWeaponContainer& weaponContainer, RagdollBoneController& boneController) override;
    Task<> Unequip(float delay, Vec2 dropForce, float dropAngularForce) override;

private:
    void OnShot() const;
    void OnReloaded() const;

    Ref<ProjectileWeaponController> _projectileWeaponController;
    Ref<RagdollAnimationController> _ragdollAnimationController;
};

}  // namespace plonx
