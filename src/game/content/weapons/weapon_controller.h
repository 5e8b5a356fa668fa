#pragma once

#include "game/content/weapons/weapon_shot.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class WeaponInitializationModel final : public Model<WeaponInitializationModel, ISavableInitializationModel> {
public:
    /// Shots asked for in each frame while the weapon is on.
    int shotBurstLength = 1;

    void Members(Archive& saved) override;
    void AfterRead() override;
};

class WeaponRuntimeModel final : public Model<WeaponRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = false;

    void Members(Archive& saved) override;
};

/// Makes a weapon fire by itself while it is switched on and its object is alive. The shot source is on its node.
class WeaponController final : public SavablePart<WeaponInitializationModel, WeaponRuntimeModel>, public IActivatable {
public:
    /// Null before the part wakes, and when its node has none.
    IWeaponShot* ShotController() const { return _shotController.Get(); }

    /// After the shot source, since a weapon that was saved while on fires as it is initialized.
    int InitializationPriority() const override { return -1; }
    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->isActivated; }
    void ChangeActivatedState(bool state) override;

private:
    void Awake() override;
    void ApplyModels() override { ChangeActivatedState(RuntimeModel()->isActivated); }
    Routine Shoot();
    /// At most one burst in a frame.
    void FireBurst();

    Ref<IWeaponShot> _shotController;
    Routine _shooting;
    std::int64_t _lastBurstFrame = -1;
};

}  // namespace plonx
