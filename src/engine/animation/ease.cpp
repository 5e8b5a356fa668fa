/*
 * Computes every ease from a single ease-in formula per family; easing out is that formula
 * mirrored, and easing in and out joins two halves of it.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// The eases after `Linear` come in threes, and each family is given by how it eases in.
enum class Family { Sine, Quad, Cubic, Quint, Expo, Back, Elastic };
// Both enums must keep the order of `Ease`: `OutCubic` is 8, so its index is 7, which gives family
// 2 and direction 1.
enum class Direction { In, Out, InOut };

float EaseIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    constexpr float ElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Back:
            return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends bypass the formulas, as `Expo` would give 1/1024 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In:
            return EaseIn(family, t);
        case Direction::Out:
            return 1 - EaseIn(family, 1 - t);
        case Direction::InOut:
            break;
    }
    // For `InOutQuad` at 0.75, the second half gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
