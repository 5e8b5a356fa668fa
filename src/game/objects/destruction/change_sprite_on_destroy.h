#pragma once

#include <vector>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/destruction/wreck_look_effect.h"

namespace plonx {

/// Gives an object that has died another picture, at random.
class ChangeSpriteOnDestroy final : public WreckLookEffect {
public:
    Ref<engine::SpriteRenderer> SpriteRenderer;
    /// The last of several is never chosen: end the list with a spare.
    std::vector<SpritePtr> OverrideSpritesSetup;

    void Validate() override { FillFromNode(SpriteRenderer); }

private:
    void Start() override;
    void ShowWreck() override;
    void ShowWhole() override { SpriteRenderer->SetSprite(_whole); }

    SpritePtr _whole;
};

}  // namespace plonx
