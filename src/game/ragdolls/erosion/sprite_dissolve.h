#pragma once

#include "engine/render/textures/sprite.h"
#include "game/objects/components/savable_part.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class SpriteDissolveController;

/// Nothing of it is saved, so a layer goes by its template's.
class SpriteDissolveInitializationModel final
    : public Model<SpriteDissolveInitializationModel, ISavableInitializationModel> {
public:
    /// The opacity that a hit takes at its centre. At 0 or less the layer never erodes.
    float destroyStrength = 5;
    /// The picture that the layer woke with.
    SpritePtr referenceTexture;

    bool operator==(const SpriteDissolveInitializationModel&) const = default;
};

/// Nothing of it is saved.
class SpriteDissolveRuntimeModel final : public Model<SpriteDissolveRuntimeModel, ISavableRuntimeModel> {
public:
    /// The merged garments, while there are any.
    SpritePtr currentTextureReference;

    bool operator==(const SpriteDissolveRuntimeModel&) const = default;
};

/// Lets hits wear holes in one layer of a bone. The holes are kept in the ragdoll's atlas, which masks the picture.
class SpriteDissolve final : public SavablePart<SpriteDissolveInitializationModel, SpriteDissolveRuntimeModel> {
public:
    Ref<SpriteDissolveController> spriteDissolveController;
    Ref<SpriteRenderer> spriteRenderer;

    /// The first hole has appeared, or the last has closed.
    Event<> OnWornChanged;

    void Validate() override;

    bool IsWorn() const;

    /// The picture that the layer shows, without its holes.
    const SpritePtr& ActualTextureReference() const;
    /// Shows another picture or, given null, the one that the layer woke with. The whole ragdoll's wounds close.
    void SetNewTexture(SpritePtr picture);

    /// The hole's size does not depend on the damage.
    void DestroyAtWorldPoint(Vec2 point, float damage);
    /// Masks the picture with an area of the atlas. Without an atlas it is drawn whole.
    void UpdateTargetSprite(TexturePtr atlas, PixelRect area) const;

private:
    void Awake() override;
    void ApplyModels() override;

    SpritePtr _garments;
};

}  // namespace plonx
