/*
 * Ramps a vehicle's wheel motors toward a target speed in small timed steps. Move and Stop record
 * the wanted direction, take the wheels' mean speed as the starting point and let StartRamp
 * replace the running Drive routine. Drive repeats ChangeWheelsSpeed, which writes one common
 * speed to the runtime model and to the wheels. ApplyModels rebuilds the ramp from restored state,
 * and the death of the object ends it and detaches the wheels.
 */
#include "game/content/vehicles/transport_wheels_controller.h"

#include <cmath>

#include "game/content/vehicles/motor_wheel.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

const SavedType<TransportWheelsControllerInitModel> InitType("Core.Transport.TransportWheelsControllerInitModel");
const SavedType<TransportWheelsControllerRuntimeModel> RuntimeType(
    "Core.Transport.TransportWheelsControllerRuntimeModel");

// Both the wait between steps and the share of the per-second rates applied in each: a gain of 100
// a second becomes 10 a step.
constexpr float RampStep = 1.f / TransportWheelsController::SpeedGainIterationsPerSec;
constexpr float RestTolerance = 0.01f;

}  // namespace

void TransportWheelsControllerInitModel::Members(Archive& saved) {
    saved("maxWheelSpeedForward", maxWheelSpeedForward);
    saved("maxWheelSpeedBackward", maxWheelSpeedBackward);
    saved("speedGainPerSecond", speedGainPerSecond);
    saved("speedLossPerSecond", speedLossPerSecond);
    saved("defaultWheelDirection", defaultWheelDirection);
    saved("forwardDirection", forwardDirection);
    saved("backwardDirection", backwardDirection);
}

void TransportWheelsControllerRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
    saved("currentWheelSpeed", currentWheelSpeed);
    saved("currentMoveDirection", currentMoveDirection);
}

void TransportWheelsController::Awake() {
    SavablePart::Awake();
    if (objectHealthController) {
        objectHealthController->OnDeath.Subscribe(this, &TransportWheelsController::OnObjectDeath);
    }
}

void TransportWheelsController::OnDestroy() {
    _ramp.Stop();
    SavablePart::OnDestroy();
}

void TransportWheelsController::ApplyModels() {
    // A rewind brings the models of another moment: whatever ramp runs belongs to the state that is gone.
    _ramp.Stop();
    TransportWheelsControllerRuntimeModel& state = *RuntimeModel();
    for (const Ref<MotorWheel>& wheel : wheels) {
        if (wheel) {
            wheel->SetMotorSpeed(state.currentWheelSpeed);
        }
    }
    if (state.isActivated) {
        state.currentWheelSpeed = MeanWheelSpeed();
        // None as the previous direction skips the slowing down, so driving resumes from the
        // restored speed instead of braking first.
        StartRamp(EnumDirection::None, state.currentMoveDirection);
    } else if (state.currentWheelSpeed != 0) {
        // Halting: the slowing down goes on, whichever way it drove.
        StartRamp(EnumDirection::Right, EnumDirection::None);
    } else {
        SwitchMotors(false);
    }
}

void TransportWheelsController::Move(EnumDirection direction) {
    TransportWheelsControllerRuntimeModel& state = EditState();
    const EnumDirection previous = state.currentMoveDirection;
    if (direction == previous) {
        return;
    }
    state.currentMoveDirection = direction;
    state.isActivated = true;
    state.currentWheelSpeed = MeanWheelSpeed();
    // With the defaults, turning from 500 to the backward 150 takes 5 braking steps, then 15 of
    // gain. During a halt the previous direction is already None, so the braking is skipped and
    // the speed changes at the gain rate.
    StartRamp(previous, direction);
}

void TransportWheelsController::Stop() {
    TransportWheelsControllerRuntimeModel& state = EditState();
    const EnumDirection previous = state.currentMoveDirection;
    if (previous == EnumDirection::None) {
        return;
    }
    state.currentMoveDirection = EnumDirection::None;
    // Cleared before the wheels have come to rest: a model that is not activated but has a nonzero
    // speed tells ApplyModels to carry on the halt.
    state.isActivated = false;
    state.currentWheelSpeed = MeanWheelSpeed();
    StartRamp(previous, EnumDirection::None);
}

void TransportWheelsController::StartRamp(EnumDirection previous, EnumDirection direction) {
    _ramp.Stop();
    if (GetNode().IsActiveInHierarchy()) {
        _ramp = Drive(previous, direction);
    }
}

Routine TransportWheelsController::Drive(EnumDirection previous, EnumDirection direction) {
    // Stopping this routine cancels both ramps: the speeding up starts only once the slowing down has ended.
    if (previous != EnumDirection::None) {
        while (IsEnabled() && !ChangeWheelsSpeed(false, previous)) {
            co_await Seconds(RampStep);
        }
    }
    if (direction != EnumDirection::None) {
        // At a nonzero target this loop keeps stepping even after the speed is reached, so a
        // changed JoysticSpeedCoefficient takes effect at the next step.
        while (IsEnabled() && !ChangeWheelsSpeed(true, direction)) {
            co_await Seconds(RampStep);
        }
    }
}

bool TransportWheelsController::ChangeWheelsSpeed(bool acceleration, EnumDirection direction) {
    const TransportWheelsControllerInitModel& setup = *CurrentInitializationModel();
    const float step = (acceleration ? setup.speedGainPerSecond : setup.speedLossPerSecond) * RampStep;
    const float sign = direction == setup.defaultWheelDirection ? 1.f : -1.f;
    float magnitude = 0;
    if (acceleration) {
        // With the defaults and no mirroring, Right is forward and gives +500, while Left gives
        // -150. Mirrored, Left is forward and gives -500, while Right gives +150.
        const EnumDirection forward = GetNode().LossyScale().x < 0 ? setup.forwardDirection : setup.backwardDirection;
        magnitude = direction == forward ? setup.maxWheelSpeedForward : setup.maxWheelSpeedBackward;
    }
    magnitude *= JoysticSpeedCoefficient;
    const float target = magnitude * sign;

    float& speed = EditState().currentWheelSpeed;
    // Within one step of the target the speed snaps onto it, so it does not overshoot: 495 with a
    // step of 10 becomes 500.
    speed = std::abs(target - speed) <= step ? target : speed + std::copysign(step, target - speed);
    for (const Ref<MotorWheel>& wheel : wheels) {
        if (wheel) {
            wheel->ChangeActivatedState(speed != 0);
            wheel->SetMotorSpeed(speed);
        }
    }
    if (magnitude == 0 && std::abs(speed - target) < RestTolerance) {
        SwitchMotors(false);
        return true;
    }
    return false;
}

// Empty slots count neither in the sum nor in the divisor, and with no wheel at all the result is
// 0 instead of a division by zero.
float TransportWheelsController::MeanWheelSpeed() const {
    float sum = 0;
    int count = 0;
    for (const Ref<MotorWheel>& wheel : wheels) {
        if (wheel) {
            sum += wheel->GetMotorSpeed();
            ++count;
        }
    }
    return count == 0 ? 0 : sum / static_cast<float>(count);
}

void TransportWheelsController::SwitchMotors(bool state) {
    for (const Ref<MotorWheel>& wheel : wheels) {
        if (wheel) {
            wheel->ChangeActivatedState(state);
        }
    }
}

void TransportWheelsController::OnObjectDeath(ObjectController& /*object*/, const DeathData& /*death*/) {
    // Stopped first, so that no later step drives a wheel whose connection is gone.
    _ramp.Stop();
    for (const Ref<MotorWheel>& wheel : wheels) {
        if (wheel) {
            wheel->DestroyConnection();
        }
    }
}

}  // namespace plonx
