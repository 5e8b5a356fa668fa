#pragma once

#include "engine/physics/joints/slider_joint.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class StateSpriteChanger;

class ActivationButtonInitializationModel final
    : public Model<ActivationButtonInitializationModel, ISavableInitializationModel> {};

class ActivationButtonRuntimeModel final : public Model<ActivationButtonRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = false;

    void Members(Archive& saved) override;
};

/// Sends one command down its wires each time its cap is pushed all the way down. A command presses it in turn.
class ActivationButton final : public SavablePart<ActivationButtonInitializationModel, ActivationButtonRuntimeModel>,
                               public IActivatable {
public:
    /// The speed of the cap's motor in a simulated press, and the seconds of each half of one.
    static constexpr float SimulatePressingSpeed = 100;
    static constexpr float SimulatePressingProcessTime = 0.5f;

    /// Of the cap. Its motor is what brings the cap back up.
    Ref<engine::SliderJoint> SliderJoint;
    Ref<SpriteRenderer> PressedIndicator;
    Ref<StateSpriteChanger> StatusSpriteChanger;

    /// From the press until the cap is back up.
    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->isActivated; }

    /// True presses the cap and lets it go; false does nothing.
    void ChangeActivatedState(bool state) override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void ApplyModels() override;

    void OnButtonPressed();
    void ResetState();
    void SetPressedAppearance() const;
    void SetIdleAppearance() const;
    JointMotor CreateMotor(float speed) const { return {speed, _defaultMotor.MaxForce}; }
    void SendActivationCommand();
    Routine SimulateButtonPress();

    JointMotor _defaultMotor;
    JointLimits _defaultLimits;
    Routine _simulatePressingCoroutine;
};

}  // namespace plonx
