#pragma once

#include "engine/physics/effectors/effector.h"

namespace engine {

/// A liquid: lifts, slows and carries bodies by how much of their area lies below its surface.
class BuoyancyEffector final : public Effector {
public:
    /// The height of the surface, in the node's space.
    float SurfaceLevel = 0;
    /// A collider of lower density floats.
    float Density = 2;
    /// The drags and the flow's force are for each unit of submerged area. No drag is too great to be stable.
    float LinearDrag = 5;
    float AngularDrag = 1;
    float FlowMagnitude = 0;
    /// In degrees from the world's x axis.
    float FlowAngle = 0;

    void Affect(Body& body, std::span<Collider* const> colliders, float step) const override;
};

}  // namespace engine
