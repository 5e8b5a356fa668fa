/*
 * Turns the position of a sliding cap into a pressed or idle state, which is held in the runtime
 * model. FixedUpdate compares the cap with its two limits, and a change to pressed sends a command
 * through the sibling source. A command that arrives from elsewhere drives just the cap's motor,
 * so a simulated press goes through the same limit checks as a real one.
 */
#include "game/functions_tools/activation/activation_button.h"

#include "game/common/presentation/state_sprite_changer.h"
#include "game/functions_tools/activation/activation_command_source.h"

namespace plonx {

namespace {

const SavedType<ActivationButtonInitializationModel> InitializationType(
    "ActivationButtonTool.ActivationButtonInitializationModel");
const SavedType<ActivationButtonRuntimeModel> RuntimeType("ActivationButtonTool.ActivationButtonRuntimeModel");

}  // namespace

void ActivationButtonRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
}

void ActivationButton::ChangeActivatedState(bool state) {
    if (state) {
        // A repeated command starts the press again from its downward half, so that two routines
        // never set the motor in turn.
        _simulatePressingCoroutine.Stop();
        _simulatePressingCoroutine = SimulateButtonPress();
    }
}

void ActivationButton::Awake() {
    BaseObjectComponent::Awake();
    // FixedUpdate scales these authored limits afresh at each step; scaling the joint's current
    // ones would compound.
    _defaultMotor = SliderJoint->Motor();
    _defaultLimits = SliderJoint->Limits();
}

void ActivationButton::FixedUpdate() {
    // The cap of a small button would otherwise have to be pushed below its rim.
    const float scale = std::abs(GetNode().LossyScale().y);
    // Limits of -0.2 and 0.2 at a scale of 0.5 become -0.1 and 0.1.
    SliderJoint->SetLimits({_defaultLimits.Lower * scale, _defaultLimits.Upper * scale});

    const LimitState cap = SliderJoint->LimitState();
    // The flag makes each limit count once: a cap that is held down sends one command, and has to
    // reach the top before it can send another.
    if (!IsActivated() && cap == LimitState::AtLower) {
        OnButtonPressed();
    } else if (IsActivated() && cap == LimitState::AtUpper) {
        ResetState();
    }
}

void ActivationButton::ApplyModels() {
    if (IsActivated()) {
        OnButtonPressed();
    } else {
        ResetState();
    }
}

void ActivationButton::OnButtonPressed() {
    EditState().isActivated = true;
    SetPressedAppearance();
    SendActivationCommand();
}

void ActivationButton::ResetState() {
    EditState().isActivated = false;
    SetIdleAppearance();
}

void ActivationButton::SetPressedAppearance() const {
    PressedIndicator->GetNode().SetActive(true);
    StatusSpriteChanger->SetState(SpriteState::Activated);
}

void ActivationButton::SetIdleAppearance() const {
    PressedIndicator->GetNode().SetActive(false);
    StatusSpriteChanger->SetState(SpriteState::Deactivated);
}

void ActivationButton::SendActivationCommand() {
    if (const auto* source = FindSibling<ActivationCommandSource>()) {
        source->ActivateTargets();
    }
}

Routine ActivationButton::SimulateButtonPress() {
    // The negative speed comes first because the lower limit is the pressed end: half a second
    // down, then half a second up.
    for (const float speed : {-SimulatePressingSpeed, SimulatePressingSpeed}) {
        SliderJoint->SetMotor(CreateMotor(speed));
        co_await Seconds(SimulatePressingProcessTime);
    }
    SliderJoint->SetMotor(_defaultMotor);
}

}  // namespace plonx
