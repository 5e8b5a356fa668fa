/*
 * Runs one drawn layer of a bone. Adding or removing a garment edits a stack of sprites, which is
 * merged anew into one picture; the layer is active while that picture exists. An active layer
 * hides the layers it covers unless it is dissolving or worn through. So a layer's renderer is on
 * only if the layer is active and not covered.
 */
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

#include <utility>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/ragdolls/erosion/sprite_dissolve.h"
#include "game/ragdolls/sprites/combine_sprites_extensions.h"

namespace plonx {
namespace {

// The first match in the order of the list wins, and case matters: a name with both "Meat" and
// "Skin" gives `Meat`.
RagdollBonePartType TypeNamedIn(const std::string& name) {
    using enum RagdollBonePartType;
    for (const RagdollBonePartType type : {Skeleton, Meat, Skin, Dress}) {
        if (name.find(NameOf(type)) != std::string::npos) {
            return type;
        }
    }
    Log::Warning("No matching RagdollBonePartType found for object name: {}", name);
    return None;
}

}  // namespace

void RagdollBonePart::Validate() {
    FillFromNode(spriteRenderer);
    FillFromNode(spriteDissolve);
    if (partType == RagdollBonePartType::None) {
        partType = TypeNamedIn(GetNode().Name());
    }
}

void RagdollBonePart::Awake() {
    BaseObjectComponent::Awake();
    if (spriteDissolve && !coveredParts.empty()) {
        spriteDissolve->OnWornChanged.Subscribe(this, &RagdollBonePart::UpdateCover);
    }
    UpdateCover();
}

// The event fires only on a real change, and last, so listeners find the renderer and the covered
// layers up to date.
void RagdollBonePart::ChangePartActivation(bool isActivate) {
    if (_isActivated == isActivate) {
        return;
    }
    _isActivated = isActivate;
    UpdateRenderer();
    UpdateCover();
    OnActivationStateChanged.Fire(isActivate);
}

void RagdollBonePart::SetIsDissolving(bool isDissolving) {
    if (std::exchange(_isDissolving, isDissolving) != isDissolving) {
        UpdateCover();
    }
}

// Must run again whenever one of the three conditions changes; the activation, dissolving and worn
// notices each lead here.
void RagdollBonePart::UpdateCover() const {
    for (const Ref<RagdollBonePart>& part : coveredParts) {
        part->_isCovered = _isActivated && !_isDissolving && !(spriteDissolve && spriteDissolve->IsWorn());
        part->UpdateRenderer();
    }
}

void RagdollBonePart::UpdateRenderer() const {
    spriteRenderer->SetEnabled(_isActivated && !_isCovered);
}

// Being covered does not protect a layer: only activation is checked.
void RagdollBonePart::DamageAtWorldPoint(Vec2 point, float damage) const {
    if (_isActivated && spriteDissolve) {
        spriteDissolve->DestroyAtWorldPoint(point, damage);
    }
}

// A null sprite is refused before anything is removed, so the slot keeps its old garment.
// Otherwise the old one goes first, which leaves one sprite to a slot.
void RagdollBonePart::AddSprite(SpritePtr sprite, RagdollSpriteSetsType slot) {
    if (!sprite) {
        Log::Error("Sprite is not valid!!! - {}", NameOf(slot));
        return;
    }
    SpritePartDataExtensions::Remove(_spritePartDatas, slot);
    _spritePartDatas.push_back({std::move(sprite), slot});
    UpdateCurrentSprite();
}

void RagdollBonePart::RemoveSprite(RagdollSpriteSetsType slot) {
    SpritePartDataExtensions::Remove(_spritePartDatas, slot);
    UpdateCurrentSprite();
}

void RagdollBonePart::UpdateCurrentSprite() {
    // An emptied layer gives up its room in the atlas too: a loaded ragdoll that never wore the garment must lay its
    // wounds out as this one does.
    const SpritePtr merged = MergeStack();
    // Without a dissolve, an emptied layer keeps its last sprite on the renderer, and switching
    // the layer off is what hides it.
    if (spriteDissolve) {
        spriteDissolve->SetNewTexture(merged);
    } else if (merged) {
        spriteRenderer->SetSprite(merged);
    }
    ChangePartActivation(merged != nullptr);
}

// Merges from the garments themselves each time, so a removed one leaves no trace. With three, the
// first two are merged and the third is added to the result; a single one is used as it is, and an
// empty stack gives null.
SpritePtr RagdollBonePart::MergeStack() {
    SpritePartDataExtensions::SortBySpriteSetsType(_spritePartDatas);
    SpritePtr merged;
    for (const SpritePartData& entry : _spritePartDatas) {
        merged = merged
                     ? CombineSpritesExtensions::GetSpriteWithCombinedSprites(*spriteRenderer, *merged, *entry.sprite)
                     : entry.sprite;
    }
    return merged;
}

}  // namespace plonx
