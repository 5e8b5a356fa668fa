#pragma once

#include <vector>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/prelude.h"

namespace plonx {

/// A flipbook. Started again, it goes on with the frame after the last one shown.
class SpritesAnimator final : public Component {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<SpritePtr> _sprites;
    /// Seconds of game time for each frame.
    float _animationSpeed = 0.1f;
    bool _playOnAwake = false;

    void StartSpritesAnimation();
    void StopSpritesAnimation() { _coroutine.Stop(); }

private:
    void Start() override;
    Routine Animate();

    std::size_t _currentIndex = 0;
    Routine _coroutine;
};

}  // namespace plonx
