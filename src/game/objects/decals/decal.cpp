/*
 * Tags a decal's node, draws it one sorting step above the renderer it stains, and destroys its
 * twin along with it.
 */
#include "game/objects/decals/decal.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/decals/decals_special_target.h"
#include "game/objects/object_tags.h"

namespace plonx {

void Decal::UpdateSortingLayer(const Renderer& parentRenderer) {
    auto& renderer = GetNode().RequireComponent<Renderer>();
    renderer.SortingLayer = parentRenderer.SortingLayer;
    renderer.SortingOrder = parentRenderer.SortingOrder + 1;

    auto* target = parentRenderer.GetNode().GetComponent<DecalsSpecialTarget>();
    // The target takes sprites only, so a decal with another kind of renderer gets the sorting and
    // nothing more.
    if (auto* sprite = renderer.As<SpriteRenderer>(); target && sprite) {
        target->ApplyDecal(*sprite);
    }
}

void Decal::Awake() {
    GetNode().SetTag(tags::Decal);
}

void Decal::OnDestroy() {
    if (Twin) {
        Twin->Destroy();
    }
}

}  // namespace plonx
