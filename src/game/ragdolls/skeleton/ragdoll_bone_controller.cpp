/*
 * Dresses one bone. While enabled, it listens to the ragdoll's equipment controller; for a piece
 * that lists this bone, it finds the layer concerned, changes the sprite there and passes the
 * armour to the root controller. The link to that controller must be filled before the component
 * is enabled.
 */
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"

#include "game/ragdolls/balance/ragdoll_part_balancer.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

void RagdollBoneController::Validate() {
    LinkAbove(GetNode(), _ragdollController);
    FillFromNode(PartBalancer);
}

RagdollBonePart* RagdollBoneController::GetRagdollBonePart(RagdollBonePartType type) const {
    const auto found = RagdollBoneParts().find(type);
    return found == RagdollBoneParts().end() ? nullptr : found->second.Get();
}

RagdollBonePart* RagdollBoneController::TryGetTargetRagdollBonePart(const BoneSpriteData& piece) const {
    RagdollBonePart* part = GetRagdollBonePart(piece.BonePartType);
    if (!part) {
        Log::Error("Cannot find {0} for {1}", NameOf(piece.BonePartType), GetNode().Name());
    }
    return part;
}

// The sprite is looked up first, so a bone that the piece does not list is skipped without the
// missing-layer error.
void RagdollBoneController::OnClothesEquipmentChanged(const BoneSpriteData& piece,
                                                      bool isActivateAndChangeBoneSprites) {
    const std::optional<SpritePtr> sprite = piece.TryGetBoneSprite(boneType);
    RagdollBonePart* part = sprite ? TryGetTargetRagdollBonePart(piece) : nullptr;
    if (!part) {
        return;
    }
    if (isActivateAndChangeBoneSprites) {
        part->AddSprite(*sprite, piece.spriteSetsType);
        _ragdollController->SetProtectionLayer(boneType, piece.ProtectionLayerData.get());
    } else {
        // Removal goes by slot, not by piece: whichever garment holds the slot on this layer comes
        // off.
        part->RemoveSprite(piece.spriteSetsType);
        _ragdollController->RemoveProtectionLayer(boneType);
    }
}

void RagdollBoneController::OnEnable() {
    _ragdollController->EquipmentController->OnClothesEquipmentChanged.Subscribe(
        this, &RagdollBoneController::OnClothesEquipmentChanged);
}

// The ragdoll or its equipment controller may be gone before this bone is disabled, so both links
// are checked.
void RagdollBoneController::OnDisable() {
    if (_ragdollController && _ragdollController->EquipmentController) {
        _ragdollController->EquipmentController->OnClothesEquipmentChanged.Unsubscribe(this);
    }
}

}  // namespace plonx
