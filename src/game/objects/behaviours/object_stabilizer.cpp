/*
 * Applies one torque impulse per fixed step until its routine is stopped; steps without a body are
 * skipped.
 */
#include "game/objects/behaviours/object_stabilizer.h"

#include "engine/physics/body.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

Routine ObjectStabilizer::ReturnToUpright() {
    while (true) {
        const float step = Time::FixedStep();
        if (_rigidbody) {
            _rigidbody->AddTorque(UprightImpulse(step), ForceMode::Impulse);
        }
        co_await Seconds(step);
    }
}

float ObjectStabilizer::UprightImpulse(float seconds) const {
    constexpr float HalfTurn = 180;
    // Wraps the rotation to between -180 and 180, so 350 degrees becomes a tilt of -10 and the
    // object turns back the short way.
    const float tilt = Repeat(GetNode().Rotation() + HalfTurn, 2 * HalfTurn) - HalfTurn;
    const float force = PhysicsValuesValidationService::GetScaleDependentPhysicsValue(_force, GetNode());
    return seconds * std::abs(tilt) * (-tilt / HalfTurn) * _multiplier * force;
}

}  // namespace plonx
