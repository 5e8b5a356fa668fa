/*
 * Measures the stick's angle against the facing direction, then limits and mirrors it.
 */
#include "game/content/joystick/joystic_base_controller.h"

#include <algorithm>

namespace plonx {

float JoysticAimTarget(Vec2 direction, bool flipped, Vec2 clamp) {
    constexpr float Shortest = 1e-15f;
    const Vec2 reference{flipped ? -1.0f : 1.0f, 0.0f};
    const float angle = Length(direction) < Shortest ? 0.0f : SignedAngle(direction, reference);
    // The limits apply before mirroring, so they are given for an unflipped object, and `clamp.x`
    // must not exceed `clamp.y`.
    const float clamped = std::clamp(angle, clamp.x, clamp.y);
    return flipped ? -clamped : clamped;
}

}  // namespace plonx
