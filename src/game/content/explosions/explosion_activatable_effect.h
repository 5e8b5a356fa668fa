#pragma once

#include "game/objects/components/activatable.h"
#include "game/objects/health/object_health_controller.h"

namespace plonx {

/// Kills its object when it is switched on, which sets off whatever the object does at its death.
class ExplosionActivatableEffect final : public BaseObjectComponent, public IActivatable {
public:
    Ref<ObjectHealthController> HealthController;

    void Validate() override { FillFromNode(HealthController); }
    bool IsActivated() const override { return false; }

    void ChangeActivatedState(bool state) override {
        if (const auto health = state ? HealthController->RuntimeModel() : nullptr) {
            health->ForceDestroy({.Reason = DamageType::Default});
        }
    }
};

}  // namespace plonx
