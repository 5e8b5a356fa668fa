/*
 * Puts a garment on a bone through the base class, and then has the garment's own object destroyed
 * once it is worn.
 */
#include "game/ragdolls/equipment/items/clothing_equipment.h"

#include "engine/injection/container.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"

namespace plonx {

void ClothingEquipment::Construct(Container& container) {
    container.Fill(_objectDestructionService);
}

void ClothingEquipment::EquipToRagdoll(plonx::RagdollBalancerController& ragdoll,
                                       ObjectCollisionsController& ragdollCollisionController,
                                       const RagdollWeaponContainer& weaponContainer,
                                       RagdollBoneController& boneController) {
    // Found first: on the bone, the root's controller is the ragdoll's.
    const Ref<ObjectController> garment = FindAtRoot<ObjectController>();
    // Has to finish before the object is destroyed, since it still works on this item's node,
    // colliders and physics controller.
    RagdollEquipment::EquipToRagdoll(ragdoll, ragdollCollisionController, weaponContainer, boneController);
    _objectDestructionService->DestroyByController(*garment);
}

}  // namespace plonx
