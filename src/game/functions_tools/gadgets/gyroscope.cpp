/*
 * Rights a body by pushing a torque against its tilt once per fixed step. ChangeActivatedState
 * starts and stops the loop together with the animation, and applying saved models goes through it
 * too, so a restored gyroscope resumes by the same path.
 */
#include "game/functions_tools/gadgets/gyroscope.h"

#include "engine/physics/body.h"
#include "game/functions_tools/gadgets/gyroscope_animation.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

namespace {

const SavedType<GyroscopeInitializationModel> InitializationType("GyroscopeTool.GyroscopeInitializationModel");
const SavedType<GyroscopeRuntimeModel> RuntimeType("GyroscopeTool.GyroscopeRuntimeModel");

constexpr float HalfTurn = 180;

}  // namespace

void GyroscopeInitializationModel::Members(Archive& saved) {
    saved("force", force);
    saved("multiplier", multiplier);
}

void GyroscopeRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
}

float Gyroscope::Force() const {
    return PhysicsValuesValidationService::GetScaleDependentPhysicsValue(CurrentInitializationModel()->force,
                                                                         GetNode());
}

void Gyroscope::ChangeActivatedState(bool state) {
    EditState().isActivated = state;
    // Stopped even when switching on, so that repeated activation leaves one loop and not several
    // adding their torques.
    _returnToZeroAngleCoroutine.Stop();
    if (state) {
        _returnToZeroAngleCoroutine = ReturnToZeroAngle();
        GyroscopeAnimation->StartActivatedAnimation();
    } else {
        GyroscopeAnimation->StartDeactivatedAnimation();
    }
}

Routine Gyroscope::ReturnToZeroAngle() {
    while (IsEnabled()) {
        const float step = Time::FixedStep();
        const float tilt = DeltaAngle(0, GetNode().Rotation());
        // Multiplying by the absolute value keeps the sign that a plain square would lose. With
        // force 50 and multiplier 100, a tilt of 90 gives -45 * 5000 = -225000, and 45 gives a
        // quarter of that.
        const float torque = -tilt * std::abs(tilt) / HalfTurn * CurrentInitializationModel()->multiplier * Force();
        // A rewind switches it on again and again while time stands still, and the pushes would pile up.
        if (auto* body = Time::Scale() > 0 ? GetNode().GetComponent<Body>() : nullptr) {
            body->AddTorque(torque * step, ForceMode::Impulse);
        }
        co_await Seconds(step);
    }
}

}  // namespace plonx
