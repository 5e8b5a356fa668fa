/*
 * Builds a map from decal id to template when it wakes, so a look-up before that finds nothing,
 * and sets up the sprite masks of stained nodes.
 */
#include "game/objects/decals/decals_service.h"

#include "engine/core/log.h"
#include "engine/render/renderers/sprite_mask.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/decals/decal.h"
#include "game/objects/decals/decals_special_target.h"

namespace plonx {

TemplatePtr DecalsService::GetDecalPrefab(const std::string& id) const {
    const auto found = _decalMap.find(id);
    return found == _decalMap.end() ? nullptr : found->second;
}

void DecalsService::TryToSpawnSpriteMask(Node& target, const SpriteRenderer& spriteRenderer) const {
    auto& mask = target.EnsureComponent<SpriteMask>();
    mask.Sprite = spriteRenderer.Sprite();
    // Comes after the sprite is set, because the special target may put another in its place.
    if (auto* special = target.GetComponent<DecalsSpecialTarget>()) {
        special->ApplySpriteMask(mask);
    }
}

void DecalsService::Awake() {
    for (const TemplatePtr& decal : _decals) {
        const std::string& id = decal->Prototype().RequireComponent<Decal>().Id;
        // try_emplace leaves an entry that exists as it was, so the warning can name both
        // templates.
        const auto [entry, isNew] = _decalMap.try_emplace(id, decal);
        if (!isNew) {
            Log::Warning("Multiple decals with id {} name 1 {} name 2 {}", id, decal->Name(), entry->second->Name());
        }
    }
}

}  // namespace plonx
