#include "game/common/presentation/sprites_animator.h"

namespace plonx {

void SpritesAnimator::Start() {
    if (_playOnAwake) {
        StartSpritesAnimation();
    }
}

void SpritesAnimator::StartSpritesAnimation() {
    // A routine whose handle is overwritten could never be stopped.
    StopSpritesAnimation();
    _coroutine = Animate();
}

Routine SpritesAnimator::Animate() {
    while (!_sprites.empty()) {
        _spriteRenderer->SetSprite(_sprites[_currentIndex++ % _sprites.size()]);
        co_await Seconds(_animationSpeed);
    }
}

}  // namespace plonx
