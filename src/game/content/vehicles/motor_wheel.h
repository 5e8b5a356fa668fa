#pragma once

#include "engine/physics/joints/wheel_joint.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class ObjectCollisionsController;
class ObjectController;

/// One driven wheel: the wheel joint that carries it, and its motor.
class MotorWheel final : public BaseObjectComponent {
public:
    Ref<WheelJoint> wheel;

    /// Mirrors the joint's motor switch.
    bool IsActivated() const { return _isActivated; }

    float GetMotorSpeed() const;
    /// Keeps the motor's greatest torque.
    void SetMotorSpeed(float value);
    void ChangeActivatedState(bool state);

    /// The wheel comes loose.
    void DestroyConnection();
    void ResetConnection();

private:
    void Awake() override;

    bool _isActivated = false;
};

/// Keeps a wheel's hub from colliding with the rest of its own object.
class WheelBearing final : public BaseObjectComponent {
public:
    Ref<ObjectCollisionsController> _collisionsController;
    Ref<ObjectController> _interactiveObject;
    Ref<Collider> _insidePart;

    void Validate() override;

    void InitializeInsidePart() { IgnoreInsidePart(); }
    void IgnoreInsidePart();

private:
    void Awake() override;
};

}  // namespace plonx
