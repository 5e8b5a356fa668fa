#pragma once

#include <box2d/b2_body.h>

#include "engine/physics/geometry/convex.h"

namespace engine {

/// Box2D lengths for each world unit. Its tolerances suit things far larger than a finger bone, so the world is
/// enlarged for it; but only so far, since it moves nothing more than two of its own lengths in a step.
/// That holds jointed bodies to 25 units a second at the usual step. Masses and times are the same on both sides.
inline constexpr float BoxScale = 4;
/// The same for torques and rotational inertias.
inline constexpr float BoxTorqueScale = BoxScale * BoxScale;

/// How deep Box2D lets resting shapes sink into each other, in world units.
inline constexpr float RestingDepth = b2_linearSlop / BoxScale;

/// Converts a position, a velocity or a force.
inline b2Vec2 ToBox(Vec2 v) {
    return {v.x * BoxScale, v.y * BoxScale};
}

inline Vec2 FromBox(const b2Vec2& v) {
    return {v.x / BoxScale, v.y / BoxScale};
}

inline RigidFrame FrameOf(const b2Body& body) {
    const b2Transform& transform = body.GetTransform();
    return {FromBox(transform.p), {transform.q.c, transform.q.s}};
}

}  // namespace engine
