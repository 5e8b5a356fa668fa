#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ragdolls/equipment/abstract_ragdoll_equipment_container.h"
#include "game/ragdolls/skeleton/bone_type.h"
#include "game/ragdolls/sprites/sprite_part_data.h"

namespace plonx {

class ObjectDataContainer;
struct ProtectionLayerData;

/// What a garment shows on one bone. The sprite's centre lies on the bone's.
struct BoneSprite {
    BoneType boneType = BoneType::None;
    SpritePtr sprite;
};

/// One garment. All the garments of a slot list the same bones, since a new one replaces the old bone by bone.
struct BoneSpriteData {
    /// What saves know it by.
    std::string uniqueId;
    RagdollBonePartType BonePartType = RagdollBonePartType::Dress;
    RagdollSpriteSetsType spriteSetsType = RagdollSpriteSetsType::Hat;
    std::vector<BoneSprite> boneSprites;
    /// Whether a bone that is listed without a sprite gets an invisible one.
    bool createTextureForEmpty = false;
    std::string title;
    SpritePtr titleImage;
    /// The catalogue object that the garment is while nobody wears it; may be null.
    std::shared_ptr<ObjectDataContainer> objectDataContainer;
    /// Null gives no armour.
    std::shared_ptr<const plonx::ProtectionLayerData> ProtectionLayerData;

    const std::vector<BoneSprite>& BoneSprites() const { return boneSprites; }
    const SpritePtr& GetTitleImage() const { return titleImage; }
    void SetProtectionLayerData(std::shared_ptr<const plonx::ProtectionLayerData> data) {
        ProtectionLayerData = std::move(data);
    }

    /// Nothing for a bone that is not listed; null for one that is listed without a sprite and gets no invisible one.
    std::optional<SpritePtr> TryGetBoneSprite(BoneType bone) const;
    /// Whether this is the catalogue id of the garment's object.
    bool CheckDataId(std::string_view id) const;
};

using BoneSpriteDataPtr = std::shared_ptr<BoneSpriteData>;

/// Garments that are offered together: an outfit, or the choices for a slot.
struct BoneSpriteDataContainer final : AbstractRagdollEquipmentContainer {
    /// Whether the pieces make an outfit.
    bool IsSet = false;
    RagdollBonePartType BonePartType = RagdollBonePartType::Dress;
    std::string Title;
    std::shared_ptr<ObjectDataContainer> TargetObjectData;
    std::shared_ptr<ObjectDataContainer> SpawnableObjectData;
    /// A picture of the whole outfit.
    SpritePtr FullDressSprite;
    std::vector<BoneSpriteDataPtr> BoneSpriteDatas;
    std::shared_ptr<const plonx::ProtectionLayerData> ProtectionLayerData;

    /// Gives every piece the container's armour. Call it when the container has been filled.
    void OnLoaded() const;
};

/// A sprite that shows nothing: what an empty `Dress` layer holds, and what a garment leaves a bone bare with.
SpritePtr TransparentBoneSprite();

}  // namespace plonx
