#pragma once

#include "engine/physics/joints/joint.h"

namespace engine {

/// The base of the joints that leave one motion free, which a motor can drive.
class MotorJoint : public Joint {
public:
    /// Off by default; setting the motor does not turn it on.
    bool UsesMotor() const { return _usesMotor; }
    void SetUsesMotor(bool usesMotor) { Retune(_usesMotor, usesMotor); }

    const JointMotor& Motor() const { return _motor; }
    void SetMotor(const JointMotor& motor);
    void SetMotorSpeed(float speed) { SetMotor({speed, _motor.MaxForce}); }

private:
    JointMotor _motor;
    bool _usesMotor = false;
};

/// The base of the joints whose free motion can also be limited.
class LimitedJoint : public MotorJoint {
public:
    bool UsesLimits() const { return _usesLimits; }
    void SetUsesLimits(bool usesLimits) { Retune(_usesLimits, usesLimits); }

    const JointLimits& Limits() const { return _limits; }
    /// Also turns the limits on. Limits in the wrong order are swapped.
    void SetLimits(const JointLimits& limits);

private:
    JointLimits _limits;
    bool _usesLimits = false;
};

}  // namespace engine
