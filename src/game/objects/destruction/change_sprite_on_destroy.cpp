/*
 * Swaps in a random sprite and keeps the earlier one to put back.
 */
#include "game/objects/destruction/change_sprite_on_destroy.h"

#include "engine/core/random.h"

namespace plonx {

void ChangeSpriteOnDestroy::Start() {
    // Read before the base starts, while the renderer still has its own sprite.
    _whole = SpriteRenderer->Sprite();
    WreckLookEffect::Start();
}

void ChangeSpriteOnDestroy::ShowWreck() {
    if (!OverrideSpritesSetup.empty()) {
        const int spare = static_cast<int>(OverrideSpritesSetup.size()) - 1;
        SpriteRenderer->SetSprite(OverrideSpritesSetup[Random::Range(0, spare)]);
    }
}

}  // namespace plonx
