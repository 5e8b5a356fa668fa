/*
 * Checks motor and limit settings and stores them through `Retune`, which asks for tuning only
 * when a value differs.
 */
#include "engine/physics/joints/motor_joint.h"

#include "engine/physics/simulation/safe_values.h"

namespace engine {

void MotorJoint::SetMotor(const JointMotor& motor) {
    const float speed = Checked(motor.Speed, _motor.Speed, -MaxAngularSpeed, MaxAngularSpeed, "a motor's speed");
    const float force = Checked(motor.MaxForce, _motor.MaxForce, 0, AnyFloat, "a motor's force");
    // A force above `MaxJointForce` is lowered to it here.
    Retune(_motor, {speed, std::min(force, MaxJointForce)});
}

void LimitedJoint::SetLimits(const JointLimits& limits) {
    const float lower = Checked(limits.Lower, _limits.Lower, -MaxCoordinate, MaxCoordinate, "a joint's limit");
    const float upper = Checked(limits.Upper, _limits.Upper, -MaxCoordinate, MaxCoordinate, "a joint's limit");
    // Box2D requires the lower limit not to exceed the upper, so 30 and -10 are stored as -10 and
    // 30.
    Retune(_limits, {std::min(lower, upper), std::max(lower, upper)});
    SetUsesLimits(true);
}

}  // namespace engine
