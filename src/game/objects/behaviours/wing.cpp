/*
 * Lifts a body at each fixed step according to its velocity, and offers a separate glide at a
 * steady sinking speed. Both work from the initialization model, with forces and area rescaled to
 * the node's size, and do nothing while the body or the model is absent.
 */
#include "game/objects/behaviours/wing.h"

#include <limits>

#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

using Values = PhysicsValuesValidationService;

const SavedType<WingInitializationModel> WingInitializationType("WingInitializationModel");
const SavedType<WingRuntimeModel> WingRuntimeType("WingRuntimeModel");

void WingInitializationModel::Members(Archive& saved) {
    saved("glidingVerticalSpeed", glidingVerticalSpeed);
    saved("glidingHorizontalForce", glidingHorizontalForce);
    saved("wingSpan", wingSpan);
    saved("wingArea", wingArea);
    saved("maxForceDeltaPerFrame", maxForceDeltaPerFrame);
}

void Wing::Validate() {
    FillFromNode(_physicsController);
}

// This getter and the three below dereference the model unchecked, so a caller makes sure first
// that there is one.
float Wing::GlidingHorizontalForce() const {
    return Values::GetScaleDependentPhysicsValue(CurrentInitializationModel()->glidingHorizontalForce, GetNode());
}

float Wing::WingSpan() const {
    return Values::GetScaleDependentValue(CurrentInitializationModel()->wingSpan, GetNode());
}

float Wing::WingArea() const {
    return Values::GetScaleDependentValue(CurrentInitializationModel()->wingArea, GetNode());
}

float Wing::MaxForceDeltaPerFrame() const {
    return Values::GetScaleDependentPhysicsValue(CurrentInitializationModel()->maxForceDeltaPerFrame, GetNode());
}

void Wing::Gliding() {
    Body* body = _physicsController->Rigidbody();
    if (body && CurrentInitializationModel() && _physicsController->IsGravityEnabled()) {
        body->AddForce({GlidingHorizontalForce(), 0});
        // Replaces only the vertical speed; the horizontal one is left to build up under the
        // force.
        body->SetVelocity({body->Velocity().x, -CurrentInitializationModel()->glidingVerticalSpeed});
    }
}

void Wing::ApplyModels() {
    if (Body* body = _physicsController->Rigidbody()) {
        // The smallest positive float: practically no drag, though not equal to 0.
        body->SetDrag(std::numeric_limits<float>::denorm_min());
    }
}

void Wing::FixedUpdate() {
    Body* body = _physicsController->Rigidbody();
    if (!body || !CurrentInitializationModel()) {
        return;
    }
    const Vec2 lift = LiftAt(body->Velocity());
    // Only growth is limited. With a limit of 10000, a step from 5000 to 16000 is refused, while a
    // drop of any size passes. A refused lift is not stored, so the next step is again compared
    // with the last accepted one.
    if (Length(lift) - Length(_previousForce) > MaxForceDeltaPerFrame()) {
        return;
    }
    // Any force wakes a body, and a wing that lies still should sleep like the rest.
    if (lift != Vec2(0)) {
        body->AddForce(lift);
    }
    _previousForce = lift;
}

Vec2 Wing::LiftAt(Vec2 velocity) const {
    const Vec2 airflow = GetNode().InverseTransformDirection(velocity);
    // Sinking raises the angle: a local airflow of (10, -1) gives atan2(1, 10), about 0.1 radians.
    const float angleOfAttack = std::atan2(-airflow.y, airflow.x);
    const float lift = LiftCoefficient * angleOfAttack * WingArea() * LengthSquared(velocity);
    return Perpendicular(Normalized(velocity)) * lift;
}

}  // namespace plonx
