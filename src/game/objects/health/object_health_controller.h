#pragma once

#include "game/objects/health/abstract_health_controller.h"

namespace plonx {

/// The health of an object that is hit as a whole.
class ObjectHealthController final : public AbstractHealthController, public IDamagable {
public:
    const std::shared_ptr<HealthModel>& RuntimeModel() const override {
        return AbstractHealthController::RuntimeModel();
    }

    void Damage(Vec2 damagePoint, float damage, DamageType damageType, bool damageInactive,
                Vec2 pushDirection) override {
        AbstractHealthController::Damage(damagePoint, damage, damageType, damageInactive, pushDirection);
    }
};

}  // namespace plonx
