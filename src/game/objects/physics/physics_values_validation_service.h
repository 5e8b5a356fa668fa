#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Turns authored masses, densities and forces into the simulation's, and makes values grow with an object.
class PhysicsValuesValidationService {
public:
    static constexpr float PhysicsMultiplier = 0.1f;
    static constexpr float ObjectScaleWeight = 1;

    static constexpr float GetCorrectedPhysicsValue(float value) { return value * PhysicsMultiplier; }

    /// The value times the length of the node's scale in three dimensions, which is √3 for an unscaled node.
    static float GetScaleDependentValue(float value, const Node& invoker) {
        return (Length(invoker.LossyScale()) - 1) * value * ObjectScaleWeight + value;
    }

    static float GetScaleDependentPhysicsValue(float value, const Node& invoker) {
        return GetScaleDependentValue(GetCorrectedPhysicsValue(value), invoker);
    }
};

}  // namespace plonx
