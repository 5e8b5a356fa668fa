#pragma once

#include "game/ragdolls/equipment/items/ragdoll_equipment.h"

namespace plonx {

class ObjectDestructionService;

/// A garment or an outfit that lies about as an object. Worn, it is only pictures on the bones, and the object is gone.
class ClothingEquipment final : public RagdollEquipment {
public:
    void EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                        ObjectCollisionsController& ragdollCollisionController,
                        const RagdollWeaponContainer& weaponContainer, RagdollBoneController& boneController) override;

private:
    void Construct(Container& container) override;

    ObjectDestructionService* _objectDestructionService = nullptr;
};

}  // namespace plonx
