#pragma once

#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class GyroscopeAnimation;

class GyroscopeInitializationModel final : public Model<GyroscopeInitializationModel, ISavableInitializationModel> {
public:
    /// In authored units; it grows with the object.
    float force = 50;
    float multiplier = 100;

    void Members(Archive& saved) override;
};

class GyroscopeRuntimeModel final : public Model<GyroscopeRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = false;

    void Members(Archive& saved) override;
};

/// While it is on, turns its body back upright, with the square of the tilt.
class Gyroscope final : public SavablePart<GyroscopeInitializationModel, GyroscopeRuntimeModel>, public IActivatable {
public:
    Ref<plonx::GyroscopeAnimation> GyroscopeAnimation;

    float Force() const;

    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->isActivated; }
    void ChangeActivatedState(bool state) override;

private:
    void ApplyModels() override { ChangeActivatedState(IsActivated()); }
    Routine ReturnToZeroAngle();

    Routine _returnToZeroAngleCoroutine;
};

}  // namespace plonx
