#pragma once

#include <vector>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/prelude.h"

namespace plonx {

enum class SpriteState { Activated = 0, Deactivated = 1 };

struct SpriteStatePair {
    SpriteState State = SpriteState::Activated;
    SpritePtr Sprite;
};

/// Shows one sprite while something is on and another while it is off.
class StateSpriteChanger final : public Component {
public:
    Ref<SpriteRenderer> ControlSpriteRenderer;
    std::vector<SpriteStatePair> Pairs;

    /// A state that no pair lists shows nothing.
    void SetState(SpriteState state) {
        const auto pair = std::ranges::find(Pairs, state, &SpriteStatePair::State);
        ControlSpriteRenderer->SetSprite(pair == Pairs.end() ? nullptr : pair->Sprite);
    }
};

}  // namespace plonx
