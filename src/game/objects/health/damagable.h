#pragma once

#include <memory>

#include "game/objects/health/health_model.h"

namespace plonx {

/// A part that can be hit.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    /// Null before the part is initialized.
    virtual const std::shared_ptr<HealthModel>& RuntimeModel() const = 0;
    /// `damageInactive` hurts it even while its object is switched off. `pushDirection` may be zero.
    virtual void Damage(Vec2 damagePoint, float damage, DamageType damageType, bool damageInactive,
                        Vec2 pushDirection) = 0;
};

/// Marks the parts that make their object mortal.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
};

/// A part that can be made immune to hits.
class IDestructibleStateController {
public:
    virtual ~IDestructibleStateController() = default;
    virtual bool IsDestructible() const = 0;
    virtual void ChangeIsDestructibleState(bool state) = 0;
};

}  // namespace plonx
