#pragma once

#include "game/objects/geometry/object_scale_controller.h"

namespace plonx {

/// A ragdoll's size against the one that it was drawn at. It is read from the node, because a save restores the node's
/// scale and not the controller's multiplier.
inline Vec2 ScaleOf(const ObjectScaleController& ragdoll) {
    constexpr float Smallest = 0.01f;
    return glm::max(glm::abs(Vec2(ragdoll.GetNode().LocalScale())), Smallest);
}

inline float MeanScaleOf(const ObjectScaleController& ragdoll) {
    const Vec2 scale = ScaleOf(ragdoll);
    return (scale.x + scale.y) / 2;
}

}  // namespace plonx
