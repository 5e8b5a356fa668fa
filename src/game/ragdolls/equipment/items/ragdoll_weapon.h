#pragma once

#include <optional>

#include "game/ragdolls/equipment/items/ragdoll_equipment.h"
#include "game/ragdolls/equipment/items/weapon_ragdoll_bone_mover.h"

namespace plonx {

class ObjectRenderLayersController;
class RagdollController;
class WeaponInputController;

/// An item that a ragdoll wields: it joins its bearer's team layer, is drawn behind the hands, and is aimed while a
/// finger drags the bearer.
class RagdollWeapon : public RagdollEquipment {
public:
    /// Without one it cannot be aimed or fired by the fingers.
    Ref<WeaponInputController> weaponInputController;
    Ref<ObjectRenderLayersController> layersController;

    void Validate() override;

    void EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                        ObjectCollisionsController& ragdollCollisionController,
                        const RagdollWeaponContainer& weaponContainer, RagdollBoneController& boneController) override;
    /// Does nothing to a weapon that is not equipped.
    Task<> Unequip(float delay, Vec2 dropForce, float dropAngularForce) override;

protected:
    void Awake() override;
    void LeaveRagdoll() override;

private:
    void ReturnToOwnDepth() const;
    void DrawBehindHands(const plonx::RagdollBalancerController& ragdoll) const;
    void OnDrag(int fingerId) const;
    void OnDrop() const;
    void OnTwoFingersInput(Vec2 direction) const;

    Ref<RagdollController> _ragdollController;
    std::optional<WeaponRagdollBoneMover> _weaponRagdollBoneMover;
};

/// A weapon that is swung.
class MeleeRagdollWeapon final : public RagdollWeapon {};

}  // namespace plonx
