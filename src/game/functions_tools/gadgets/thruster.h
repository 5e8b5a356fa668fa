#pragma once

#include "engine/physics/body.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class ThrusterAnimation;
class ThrusterRepulsionTrigger;

/// Both forces are in authored units, and grow with the object.
class ThrusterInitializationModel final : public Model<ThrusterInitializationModel, ISavableInitializationModel> {
public:
    float _pushForce = 1000000;
    ForceMode PushForceMode = ForceMode::Force;
    float _repulsionForce = 500000;
    ForceMode RepulsionForceMode = ForceMode::Force;

    void Members(Archive& saved) override;
};

class ThrusterRuntimeModel final : public Model<ThrusterRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = false;

    void Members(Archive& saved) override;
};

/// While it is on, pushes its body along the node's up direction and blows away what is behind it.
class Thruster final : public SavablePart<ThrusterInitializationModel, ThrusterRuntimeModel>, public IActivatable {
public:
    Ref<plonx::ThrusterRepulsionTrigger> ThrusterRepulsionTrigger;
    Ref<plonx::ThrusterAnimation> ThrusterAnimation;

    float PushForce() const;
    float RepulsionForce() const;

    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->isActivated; }
    void ChangeActivatedState(bool state) override;

private:
    void ApplyModels() override;
    void Activate();
    void Deactivate();
    Routine Push();

    Routine _pushCoroutine;
};

}  // namespace plonx
