#pragma once

#include <vector>

#include "game/objects/components/activatable.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class WeaponController;

/// Switches all weapons of a vehicle on or off together. Each weapon saves its own state.
class TransportWeaponryController final : public BaseObjectComponent, public IActivatable {
public:
    std::vector<Ref<WeaponController>> weapons;

    /// Every weapon is on. True for an empty list.
    bool IsActivated() const override;
    /// Switches each weapon in list order.
    void ChangeActivatedState(bool state) override;
};

}  // namespace plonx
