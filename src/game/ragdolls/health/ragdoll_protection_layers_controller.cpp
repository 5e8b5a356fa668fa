/*
 * Builds the ragdoll's one set of armour when it awakes, and later changes its dress layer. The
 * setters reach the map by way of the health parts, which write back into the set held here. Awake
 * must therefore run before a hit or a garment needs the starting armour.
 */
#include "game/ragdolls/health/ragdoll_protection_layers_controller.h"

#include <algorithm>

#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

void RagdollProtectionLayersController::Validate() {
    FillFromNode(_ragdollHealthController);
}

void RagdollProtectionLayersController::Awake() {
    BaseObjectComponent::Awake();
    for (RagdollBonePart* layer : GetNode().GetComponentsInChildren<RagdollBonePart>(Inactive::Include)) {
        if (IsRemoved(layer->PartType())) {
            layer->DeactivatePart();
        }
    }
    for (const ProtectionMapper& mapper : _protectionLayerDatas) {
        // The test for removed types comes first, so their armour is neither stored nor reported.
        // For a repeated type, emplace keeps the first entry and the later one is only logged.
        if (!IsRemoved(mapper.LayerType) && !_initialProtectionLayers.emplace(mapper.LayerType, mapper.Data).second) {
            Log::Error("{} has two sets of armour for its {} layer", GetNode().Name(), NameOf(mapper.LayerType));
        }
    }
}

bool RagdollProtectionLayersController::IsRemoved(RagdollBonePartType type) const {
    return std::ranges::find(removedBonePartTypes, type) != removedBonePartTypes.end();
}

void RagdollProtectionLayersController::SetProtectionLayer(BoneType bone, const ProtectionLayerData* data) const {
    for (const Ref<RagdollHealthControllerPart>& part : _ragdollHealthController->RagdollHealthControllerParts) {
        if (part->BoneType() == bone) {
            part->SetDressProtection(data ? std::optional(ProtectionLayer(*data)) : std::nullopt);
            return;
        }
    }
}

void RagdollProtectionLayersController::SetProtectionLayer(const ProtectionLayerData& data) const {
    for (const Ref<RagdollHealthControllerPart>& part : _ragdollHealthController->RagdollHealthControllerParts) {
        // Every part writes the same shared entry, so the loop leaves one fresh layer, not one for
        // each bone.
        part->SetDressProtection(ProtectionLayer(data));
    }
}

}  // namespace plonx
