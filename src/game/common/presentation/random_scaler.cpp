/*
 * Restarts an endless routine on every enabling, which after a short random delay swings the scale
 * out and back.
 */
#include "game/common/presentation/random_scaler.h"

#include "engine/animation/tween.h"

namespace plonx {

void RandomScaler::OnEnable() {
    // Without this, enabling again could leave two pulses competing for the same scale.
    StopRoutines();
    Pulse();
}

Routine RandomScaler::Pulse() {
    constexpr float ShortestDelay = 0.1f;
    constexpr float LongestDelay = 0.5f;
    co_await RealSeconds(Random::Range(ShortestDelay, LongestDelay));
    for (bool isOutward = true;; isOutward = !isOutward) {
        const float duration = Random::Range(_lowerRandomTime, _higherRandomTime);
        TweenScale(GetNode(), Vec3(isOutward ? _endValue : 1), duration).OnGameTime();
        // With the default share, a swing of 2 seconds is followed by the next after 1 to 2
        // seconds, so it may be cut short.
        co_await RealSeconds(Random::Range(duration * _randomTimeModifier, duration));
    }
}

}  // namespace plonx
