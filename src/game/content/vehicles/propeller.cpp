/*
 * Pushes a body along the propeller's up direction and handles what the blades strike. The on/off
 * state lives in the runtime model, while the current thrust follows it gradually in FixedUpdate
 * and scales the push, the damage, the knockback, the animation and the force on broken pieces. A
 * separate per-frame routine turns the body upright and runs only while the propeller is on.
 * Collisions arrive through the collisions controller, to which the propeller is subscribed while
 * enabled.
 */
#include "game/content/vehicles/propeller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

namespace {

const SavedType<PropellerInitializationModel> InitializationType("Core.Propeller.PropellerInitializationModel");
const SavedType<PropellerRuntimeModel> RuntimeType("Core.Propeller.PropellerRuntimeModel");

const AnimationName SpeedName(PropellerAnimation::SpeedParameter);

// A vector too short to have a direction gives zero instead of a division by almost nothing.
// Forces built on the result then vanish as well.
Vec2 DirectionOrZero(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0, 0);
}

}  // namespace

// Each string is the key that a value is stored under, so changing one cuts it off from saves
// already written.
void PropellerInitializationModel::Members(Archive& saved) {
    saved("thrustForce", thrustForce);
    saved("thrustPercentPerSecond", thrustPercentPerSecond);
    saved("calibrationForce", calibrationForce);
    saved("damageOnCollision", damageOnCollision);
    saved("pushForceOnCollision", pushForceOnCollision);
    saved("selfDamageMult", selfDamageMult);
}

void PropellerRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
}

void PropellerAnimation::UpdateSpeed(float speed) {
    if (Animator) {
        Animator->SetFloat(SpeedName, speed);
    }
}

void Propeller::Validate() {
    FillFromNode(PhysicsController);
    FillFromNode(CollisionsController);
}

// Reads the initialization model without checking it, as do the three getters below, so a model
// must be set before they are called.
float Propeller::Force() const {
    return PhysicsValuesValidationService::GetScaleDependentPhysicsValue(CurrentInitializationModel()->thrustForce,
                                                                         GetNode());
}

float Propeller::CalibrationForce() const {
    return PhysicsValuesValidationService::GetScaleDependentPhysicsValue(CurrentInitializationModel()->calibrationForce,
                                                                         GetNode());
}

// Grows with the object's scale and then with the thrust: a scaled value of 20 at half thrust cuts
// for 10.
float Propeller::Damage() const {
    return PhysicsValuesValidationService::GetScaleDependentValue(CurrentInitializationModel()->damageOnCollision,
                                                                  GetNode()) *
           _currentThrust;
}

float Propeller::PushForce() const {
    return PhysicsValuesValidationService::GetScaleDependentPhysicsValue(
               CurrentInitializationModel()->pushForceOnCollision, GetNode()) *
           _currentThrust;
}

// Loading a saved state comes through here too. Only the target changes at once; the thrust
// catches up in FixedUpdate.
void Propeller::ChangeActivatedState(bool state) {
    EditState().isActivated = state;
    if (state) {
        // Switching on twice must not start a second routine, or the righting torque would be
        // applied twice a frame.
        if (!_returnToTopCoroutine.IsRunning() && GetNode().IsActiveInHierarchy()) {
            _returnToTopCoroutine = ReturnToTop();
        }
    } else {
        _returnToTopCoroutine.Stop();
    }
}

void Propeller::OnEnable() {
    if (CollisionsController) {
        CollisionsController->CollisionEntered.Subscribe(this, &Propeller::OnCollision);
    }
}

void Propeller::OnDisable() {
    if (CollisionsController) {
        CollisionsController->CollisionEntered.Unsubscribe(this);
    }
}

void Propeller::FixedUpdate() {
    if (!CurrentInitializationModel()) {
        return;
    }
    const float dt = Time::FixedStep();
    const Vec2 direction = GetNode().TransformDirection(DirectionOrZero(_upVector));
    const float target = IsActivated() ? 1.f : 0.f;
    // The rate is a share, not a percentage: 0.5 over a step of 0.02 s moves the thrust by 0.01,
    // so it takes two seconds from rest to full. The same rate applies when spinning down.
    _currentThrust = MoveTowards(_currentThrust, target, CurrentInitializationModel()->thrustPercentPerSecond * dt);
    // Tests the thrust and not the switch, so the push fades out after switching off instead of
    // ending at once.
    if (Body* body = PhysicsController ? PhysicsController->Rigidbody() : nullptr; body && _currentThrust > 0) {
        body->AddForce(direction * Force() * _currentThrust);
    }
    if (PropellerAnimation) {
        PropellerAnimation->UpdateSpeed(_currentThrust);
    }
    if (AddRandomForceComponent) {
        AddRandomForceComponent->ForceMultiplier = _currentThrust;
    }
}

Routine Propeller::ReturnToTop() {
    while (IsEnabled()) {
        const float z = GetNode().Rotation();
        // Wraps the angle from the target into -180 up to 180, to turn the shorter way. With a
        // target of 0, a rotation of 270 gives 450, then 90, then -90, and k becomes 0.5, a
        // positive turn towards 360. fmod keeps the sign of its input, hence the added 360 for
        // negative results.
        const float wrapped = std::fmod(z + 180 - _targetRotationAngle, 360.f);
        const float deviation = (wrapped < 0 ? wrapped + 360 : wrapped) - 180;
        const float k = -std::clamp(deviation / 180, -1.f, 1.f);
        if (Body* body = PhysicsController ? PhysicsController->Rigidbody() : nullptr) {
            // The loop runs once a frame, so the impulse is scaled by the frame time to keep the
            // total per second independent of the frame rate.
            body->AddTorque(k * CalibrationForce() * Force() * Time::Delta(), ForceMode::Impulse);
        }
        co_await NextFrame();
    }
}

void Propeller::OnCollision(const Collision& collision) {
    // A propeller that is switched off but still spinning down neither cuts nor pushes.
    if (!IsActivated() || !collision.Other) {
        return;
    }
    const Vec2 point = collision.Point;
    // Taken once and used for both sides, so the propeller's own share is measured from the damage
    // dealt. It includes the current thrust, which makes a strike just after switching on a weak
    // one.
    const float damage = Damage();
    Node& other = collision.Other->GetNode();
    if (auto* damagable = other.GetComponentInParent<IDamagable>()) {
        damagable->Damage(point, damage, DamageType::Cut, false, {0, 0});
    }
    // Runs between the two nodes' positions, not along the contact normal. If the positions
    // coincide it is zero and neither body is pushed.
    const Vec2 away = DirectionOrZero(other.Position() - GetNode().Position());
    const float push = PushForce();
    if (auto* physics = other.GetComponentInParent<ObjectsPhysicsController>()) {
        if (Body* body = physics->Rigidbody()) {
            body->AddForce(away * push, ForceMode::Impulse);
        }
    }
    if (HealthController) {
        // With 20 dealt and a multiplier of 0.25, the propeller takes 5.
        HealthController->Damage(point, damage * CurrentInitializationModel()->selfDamageMult, DamageType::Cut, false,
                                 {0, 0});
    }
    if (Body* own = PhysicsController ? PhysicsController->Rigidbody() : nullptr) {
        // The same impulse in the opposite direction; it is applied even when the struck object
        // has no body to push.
        own->AddForce(-away * push, ForceMode::Impulse);
    }
}

}  // namespace plonx
