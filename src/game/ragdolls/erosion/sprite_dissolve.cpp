/*
 * Ties one layer's renderer to the wounds that the controller keeps. A hit is turned from world
 * space into the layer's own space and passed on, and the controller answers later through
 * `UpdateTargetSprite` with the atlas area that masks the picture. A change of picture goes
 * through the controller too, because the atlas is laid out by the sizes of the pictures.
 */
#include "game/ragdolls/erosion/sprite_dissolve.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {
namespace {

const SavedType<SpriteDissolveInitializationModel> InitializationModelType(
    "Kestrin.PLONX.Game.Ragdolls.SpriteDissolveInitializationModel");
const SavedType<SpriteDissolveRuntimeModel> RuntimeModelType("Kestrin.PLONX.Game.Ragdolls.SpriteDissolveRuntimeModel");

/// Cutting the coarse mask at half opacity gives a hole a clean rim at any zoom.
constexpr float HoleCutoff = 0.5f;

}  // namespace

void SpriteDissolve::Validate() {
    FillFromNode(spriteRenderer);
    LinkAbove(GetNode(), spriteDissolveController);
}

void SpriteDissolve::Awake() {
    SavablePart::Awake();
    // `SetNewTexture` falls back on this picture when it is given null.
    DefaultInitializationModel()->referenceTexture = spriteRenderer->Sprite();
}

void SpriteDissolve::ApplyModels() {
    // What is worn is for the equipment to restore, which it does through SetNewTexture.
    RuntimeModel()->currentTextureReference = _garments;
}

const SpritePtr& SpriteDissolve::ActualTextureReference() const {
    return spriteRenderer->Sprite();
}

void SpriteDissolve::SetNewTexture(SpritePtr picture) {
    _garments = std::move(picture);
    // Without a model the picture still shows, and `ApplyModels` copies it over from `_garments`
    // later.
    if (RuntimeModel()) {
        RuntimeModel()->currentTextureReference = _garments;
    }
    spriteRenderer->SetSprite(_garments ? _garments : DefaultInitializationModel()->referenceTexture);
    spriteDissolveController->CreateAtlas();
}

void SpriteDissolve::DestroyAtWorldPoint(Vec2 point, float /*damage*/) {
    const float strength = DefaultInitializationModel()->destroyStrength;
    if (strength > 0) {
        spriteDissolveController->DestroyAtLocalPoint(*this, GetNode().InverseTransformPoint(point), strength);
    }
}

void SpriteDissolve::UpdateTargetSprite(TexturePtr atlas, PixelRect area) const {
    // Read before the mask is replaced, so that only a change fires the event: a second hole finds
    // a texture already there and stays silent.
    const bool wasWorn = IsWorn();
    spriteRenderer->Holes = {.Texture = std::move(atlas), .Area = area, .Cutoff = HoleCutoff};
    if (IsWorn() != wasWorn) {
        OnWornChanged.Fire();
    }
}

bool SpriteDissolve::IsWorn() const {
    return spriteRenderer->Holes.Texture != nullptr;
}

}  // namespace plonx
