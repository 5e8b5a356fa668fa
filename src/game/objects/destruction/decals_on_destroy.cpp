/*
 * Finds the colliders around the dying object and hangs a stain under the node of each one that
 * has a renderer and is not ignored. `PlaceDecal` creates the stain at this effect's position,
 * then gives it to the target's `ObjectDecalsController` to be recorded. Deaths of other kinds are
 * dropped before the base hears of them.
 */
#include "game/objects/destruction/decals_on_destroy.h"

#include "engine/injection/container.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/shape_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/utilities/one_frame_utilityes.h"
#include "game/objects/decals/decal.h"
#include "game/objects/decals/decals_service.h"
#include "game/objects/decals/object_decals_controller.h"

namespace plonx {

Color DecalsOnDestroy::Color() const {
    // Read from the prefab itself, so it works before any stain exists.
    return _decalPrefab->Prototype().RequireComponent<SpriteRenderer>().Color;
}

void DecalsOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    if (!Covers(_handledDeathType, deathData.Reason)) {
        return;
    }
    OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
    const std::span<Ref<Collider>> found = OneFrameUtilityes::Collider2Ds();
    const int count = Physics::OverlapCircle(GetNode().Position(), _radius, found, _decalLayer);
    // Only the first `count` entries belong to this query.
    for (const Ref<Collider>& collider : found.first(count)) {
        Splatter(collider->GetNode());
    }
}

void DecalsOnDestroy::Construct(Container& container) {
    container.Fill(_decalsService);
}

void DecalsOnDestroy::Splatter(Node& target) const {
    // Compares the node itself, so listing a parent does not spare its children.
    const bool isIgnored =
        std::find(_ignoredGameobjects.begin(), _ignoredGameobjects.end(), &target) != _ignoredGameobjects.end();
    if (isIgnored || target.GetComponent<IgnoreDecalsSpawn>()) {
        return;
    }
    // A shape renderer wins over a sprite renderer. Only sprites ask for a mask.
    if (const auto* shape = target.GetComponent<ShapeRenderer>()) {
        PlaceDecal(*shape);
    } else if (const auto* sprite = target.GetComponent<SpriteRenderer>()) {
        PlaceDecal(*sprite);
        _decalsService->TryToSpawnSpriteMask(target, *sprite);
    }
}

void DecalsOnDestroy::PlaceDecal(const Renderer& target) const {
    Node& stain = Instantiate(_decalPrefab, *GetNode().GetScene(), {.Position = GetNode().Position(), .Rotation = 0});
    // World z is set before the stain gets its parent, and the scale after, as local scale is
    // relative to that parent. An effect at z 2 with an offset of 0.5 puts the stain at 1.5.
    stain.SetZ(GetNode().Z() - _zOffcet);
    stain.SetParent(&target.GetNode());
    stain.SetLocalScale(stain.LocalScale() * _decalsScale);

    auto* decals = target.GetNode().GetComponent<ObjectDecalsController>();
    auto* decal = stain.GetComponent<Decal>();
    // Without a controller the stain still shows, but it is not recorded and so does not come back
    // with a load.
    if (!decals) {
        Log::Warning("Renderer havent decal controller {}", target.GetNode().Path());
    } else if (!decal) {
        Log::Warning("DecalInstance havent decal");
    } else {
        decal->UpdateSortingLayer(target);
        decals->AddDecal(*decal);
    }
}

}  // namespace plonx
