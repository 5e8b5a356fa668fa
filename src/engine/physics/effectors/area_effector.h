#pragma once

#include "engine/physics/effectors/effector.h"

namespace engine {

/// Pushes every body in its area with one force, as wind does, and wakes those that sleep.
class AreaEffector final : public Effector {
public:
    float ForceMagnitude = 0;
    /// In degrees from the world's x axis.
    float ForceAngle = 0;

    void Affect(Body& body, std::span<Collider* const> colliders, float step) const override;
};

}  // namespace engine
