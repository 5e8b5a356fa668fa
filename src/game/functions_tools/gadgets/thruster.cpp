/*
 * Runs a thruster as three things switched together: the push on its own body, the repulsion
 * trigger and the animation. Applying models first hands the trigger its force and then replays
 * the saved state through ChangeActivatedState, the same way a user's switch goes.
 */
#include "game/functions_tools/gadgets/thruster.h"

#include "game/functions_tools/gadgets/thruster_animation.h"
#include "game/functions_tools/gadgets/thruster_repulsion_trigger.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

namespace {

using Values = PhysicsValuesValidationService;

const SavedType<ThrusterInitializationModel> InitializationType("ThrusterTool.ThrusterInitializationModel");
const SavedType<ThrusterRuntimeModel> RuntimeType("ThrusterTool.ThrusterRuntimeModel");

}  // namespace

void ThrusterInitializationModel::Members(Archive& saved) {
    saved("_pushForce", _pushForce);
    saved("PushForceMode", PushForceMode);
    saved("_repulsionForce", _repulsionForce);
    saved("RepulsionForceMode", RepulsionForceMode);
}

void ThrusterRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
}

float Thruster::PushForce() const {
    return Values::GetScaleDependentPhysicsValue(CurrentInitializationModel()->_pushForce, GetNode());
}

float Thruster::RepulsionForce() const {
    return Values::GetScaleDependentPhysicsValue(CurrentInitializationModel()->_repulsionForce, GetNode());
}

void Thruster::ChangeActivatedState(bool state) {
    EditState().isActivated = state;
    if (state) {
        Activate();
    } else {
        Deactivate();
    }
}

void Thruster::ApplyModels() {
    float repulsion = RepulsionForce();
    // The trigger takes only a push away: a save may say otherwise.
    if (!(repulsion > 0) || !IsFinite(repulsion)) {
        Log::Warning("Refused a thruster's repulsion of {}, and uses its usual one", repulsion);
        // The default is scaled by the node like the saved value, so the fallback still fits the
        // object's size.
        repulsion = Values::GetScaleDependentPhysicsValue(DefaultInitializationModel()->_repulsionForce, GetNode());
    }
    // Must come before the state is applied, because Construct leaves the trigger off and Activate
    // enables it again. The trigger keeps the number given here until the next Construct.
    ThrusterRepulsionTrigger->Construct(repulsion, CurrentInitializationModel()->RepulsionForceMode, GetNode());
    ChangeActivatedState(IsActivated());
}

void Thruster::Activate() {
    ThrusterAnimation->StartActivatedAnimation();
    ThrusterRepulsionTrigger->Enable();
    // Ends a loop that may still run, since two would push twice per step.
    _pushCoroutine.Stop();
    _pushCoroutine = Push();
}

void Thruster::Deactivate() {
    _pushCoroutine.Stop();
    // Switching off copes with a trigger or animation that is gone, whereas Activate needs both.
    if (ThrusterRepulsionTrigger) {
        ThrusterRepulsionTrigger->Disable();
    }
    if (ThrusterAnimation) {
        ThrusterAnimation->StartDeactivatedAnimation();
    }
}

Routine Thruster::Push() {
    while (IsEnabled()) {
        co_await Seconds(Time::FixedStep());
        if (auto* body = GetNode().GetComponent<Body>()) {
            // Direction and force are read anew for each push, so it follows the node as it turns
            // or changes scale.
            body->AddForce(GetNode().Up() * PushForce(), CurrentInitializationModel()->PushForceMode);
        }
    }
}

}  // namespace plonx
