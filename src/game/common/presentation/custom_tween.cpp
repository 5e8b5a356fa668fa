/*
 * Moves a node towards its target in fixed steps of real time until it is close enough or the time
 * is up.
 */
#include "game/common/presentation/custom_tween.h"

namespace plonx {

Task<> CustomTween::DoInterpolate(Ref<Node> current, Vec2 target, float time, CancellationToken cancellation) {
    constexpr float ArrivedWithinSquared = 9.9999994e-11f;
    for (float elapsed = 0; LengthSquared(target - current->LocalPosition()) >= ArrivedWithinSquared;) {
        elapsed += Time::FixedStep();
        // Each step starts from the current position, so the shares compound: with a time of 1 and
        // steps of 0.25, the node has covered 25%, 62.5% and about 91% before it lands exactly on
        // the target.
        current->SetLocalPosition(elapsed >= time ? target : Lerp(current->LocalPosition(), target, elapsed / time));
        co_await RealSeconds(Time::FixedStep()).Unless(cancellation);
    }
}

}  // namespace plonx
