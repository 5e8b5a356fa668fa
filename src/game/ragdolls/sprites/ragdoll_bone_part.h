#pragma once

#include <vector>

#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/skeleton/bone_type.h"
#include "game/ragdolls/sprites/sprite_part_data.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class SpriteDissolve;

/// One drawn layer of a bone, on a child node of its own.
class RagdollBonePart final : public BaseObjectComponent {
public:
    /// Left at `None`, it is taken from the node's name.
    RagdollBonePartType partType = RagdollBonePartType::None;
    Ref<SpriteRenderer> spriteRenderer;
    /// Empty for a layer that never shows wounds.
    Ref<SpriteDissolve> spriteDissolve;
    /// The layers that lie wholly behind this one. While it is shown and has no hole they are not drawn, which halves
    /// what a crowd costs and keeps the bones from showing through a faded figure.
    std::vector<Ref<RagdollBonePart>> coveredParts;

    Event<bool> OnActivationStateChanged;

    void Validate() override;

    RagdollBonePartType PartType() const { return partType; }
    /// Whether the layer is shown.
    bool IsActivated() const { return _isActivated; }
    void ChangePartActivation(bool isActivate);
    void ActivatePart() { ChangePartActivation(true); }
    void DeactivatePart() { ChangePartActivation(false); }

    /// A layer that is being dissolved away no longer hides what lies behind it.
    void SetIsDissolving(bool isDissolving);

    /// Wears a hole in the layer, if it is shown. The hole's size does not depend on the damage.
    void DamageAtWorldPoint(Vec2 point, float damage) const;

    /// Stacks a garment's sprite on the layer, in place of any other of its slot.
    void AddSprite(SpritePtr sprite, RagdollSpriteSetsType slot);
    void RemoveSprite(RagdollSpriteSetsType slot);
    /// Shows the stacked sprites merged into one, or hides the layer when there are none.
    void UpdateCurrentSprite();

private:
    void Awake() override;

    SpritePtr MergeStack();
    void UpdateCover() const;
    void UpdateRenderer() const;

    std::vector<SpritePartData> _spritePartDatas;
    bool _isActivated = true;
    bool _isCovered = false;
    bool _isDissolving = false;
};

}  // namespace plonx
