/*
 * Turns an aiming direction into the local rotation of one bone, the target bone of the part that
 * the weapon's container names. The bone is looked up once, on construction, and is then turned at
 * each update.
 */
#include "game/ragdolls/equipment/items/weapon_ragdoll_bone_mover.h"

#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/balance/ragdoll_part_balancer.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"

namespace plonx {

WeaponRagdollBoneMover::WeaponRagdollBoneMover(const RagdollBalancerController& balancer,
                                               const RagdollWeaponContainer& container)
    : _boneTransformToMove(balancer.BoneControllers().at(container.BoneToAttach)->PartBalancer->targetBone) {}

void WeaponRagdollBoneMover::UpdateTargetDirection(Vec2 direction) const {
    if (_boneTransformToMove) {
        // A zero vector has no angle, so it is given straight ahead explicitly.
        _boneTransformToMove->SetLocalRotation(direction == Vec2() ? 0 : AngleOf(direction));
    }
}

}  // namespace plonx
