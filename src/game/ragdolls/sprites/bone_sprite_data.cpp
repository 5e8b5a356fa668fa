/*
 * Looks up what a garment shows on a bone and hands a container's armour to its pieces.
 */
#include "game/ragdolls/sprites/bone_sprite_data.h"

#include <algorithm>

#include "game/objects/catalogue/object_data.h"

namespace plonx {

// If a bone is listed twice, the first entry counts.
std::optional<SpritePtr> BoneSpriteData::TryGetBoneSprite(BoneType bone) const {
    const auto found = std::ranges::find(boneSprites, bone, &BoneSprite::boneType);
    if (found == boneSprites.end()) {
        return std::nullopt;
    }
    return !found->sprite && createTextureForEmpty ? TransparentBoneSprite() : found->sprite;
}

bool BoneSpriteData::CheckDataId(std::string_view id) const {
    return objectDataContainer && objectDataContainer->ObjectData && objectDataContainer->ObjectData->Id == id;
}

// Replaces whatever armour a piece had, with null if the container has none.
void BoneSpriteDataContainer::OnLoaded() const {
    for (const BoneSpriteDataPtr& piece : BoneSpriteDatas) {
        piece->SetProtectionLayerData(ProtectionLayerData);
    }
}

// Being a real sprite, it keeps a layer active where null would be refused. It is only 0.02 units
// wide.
SpritePtr TransparentBoneSprite() {
    return Once([] { return Sprite::FromTexture(Texture::Create(2, 2), {.PixelsPerUnit = 100}); });
}

}  // namespace plonx
