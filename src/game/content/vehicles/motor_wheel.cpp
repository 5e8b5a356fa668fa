/*
 * Wraps a wheel joint's motor and connection for the vehicle, and sets up the collisions of a
 * wheel's inner part. Calls on a wheel without a joint do nothing to physics.
 */
#include "game/content/vehicles/motor_wheel.h"

#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {

float MotorWheel::GetMotorSpeed() const {
    return wheel ? wheel->Motor().Speed : 0;
}

void MotorWheel::SetMotorSpeed(float value) {
    if (wheel) {
        wheel->SetMotorSpeed(value);
    }
}

// The flag is stored even when there is no joint.
void MotorWheel::ChangeActivatedState(bool state) {
    _isActivated = state;
    if (wheel) {
        wheel->SetUsesMotor(state);
    }
}

// The joint is disabled, not removed, so ResetConnection can bring the same one back.
void MotorWheel::DestroyConnection() {
    if (wheel) {
        wheel->SetEnabled(false);
    }
}

void MotorWheel::ResetConnection() {
    if (wheel) {
        wheel->SetEnabled(true);
    }
}

void MotorWheel::Awake() {
    BaseObjectComponent::Awake();
    // The wheel starts at rest, whatever speed its joint was set up with.
    SetMotorSpeed(0);
}

void WheelBearing::Validate() {
    // A part that is already assigned is kept; otherwise inactive children are searched too.
    if (!_insidePart) {
        _insidePart = GetNode().GetComponentInChildren<Collider>(Inactive::Include);
    }
    FillFromNode(_collisionsController);
    FillFromNode(_interactiveObject);
}

void WheelBearing::IgnoreInsidePart() {
    if (_collisionsController && _insidePart) {
        _collisionsController->ChangeCollisionEnabledState(_insidePart, true);
    }
}

void WheelBearing::Awake() {
    BaseObjectComponent::Awake();
    IgnoreInsidePart();
}

}  // namespace plonx
