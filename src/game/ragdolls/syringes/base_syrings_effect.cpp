/*
 * Gives the concrete effects their shared steps, a lethal hit, a check that one can land and a
 * lookup of a bone's materials, each passing quietly over whatever is missing.
 */
#include "game/ragdolls/syringes/base_syrings_effect.h"

#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/sprites/material_controller.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

void BaseSyringsEffect::Kill(RagdollHealthController& health) {
    if (health.RuntimeModel()) {
        health.RuntimeModel()->Damage(KillingDamage, DamageType::Explosion);
    }
}

// False for a null health controller or one without a runtime model, so after true `health` can be
// dereferenced.
bool BaseSyringsEffect::IsDestructible(const RagdollHealthController* health) {
    return health && health->RuntimeModel() && health->RuntimeModel()->IsDestructible;
}

std::vector<Ref<MaterialController>> BaseSyringsEffect::DissolvingLayers(const RagdollBoneController& bone) {
    // Can end up shorter than three entries, or empty, so an index in it does not tell the layer.
    std::vector<Ref<MaterialController>> layers;
    for (const RagdollBonePartType type :
         {RagdollBonePartType::Dress, RagdollBonePartType::Skin, RagdollBonePartType::Meat}) {
        const RagdollBonePart* part = bone.GetRagdollBonePart(type);
        if (auto* material = part ? part->GetNode().GetComponent<MaterialController>() : nullptr) {
            layers.emplace_back(material);
        }
    }
    return layers;
}

}  // namespace plonx
