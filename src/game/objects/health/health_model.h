#pragma once

#include "game/objects/health/death_data.h"
#include "game/saves/models/model.h"

namespace plonx {

/// The hit points of an object or a limb. A clone has no listeners. No operation here looks at `IsDestructible`.
class HealthModel final : public Model<HealthModel, ISavableRuntimeModel> {
public:
    float StartHp = 0;
    float CurrentHp = 0;
    bool IsDead = false;
    bool IsDestructible = true;

    Event<float> OnDamagedEvent;
    Event<float> OnRegeneratedEvent;
    Event<const DeathData&> OnDestroyedEvent;
    /// The new hit points, the old ones and the amount of the change.
    Event<float, float, float> OnChangedValueEvent;

    HealthModel() = default;
    explicit HealthModel(float startHp) : StartHp(startHp), CurrentHp(startHp) {}

    /// Keeps the hit points within 0 and `StartHp`. It revives, and never kills.
    void ChangeValue(float amount);
    /// True when this hit killed.
    bool Damage(float amount, DamageType damageType);
    void ForceDestroy(const DeathData& deathData);
    void Regenerate(float amount);
    void ChangeIsDestructibleState(bool state) { IsDestructible = state; }

    bool operator==(const HealthModel& other) const;
    void Members(Archive& saved) override;
};

/// How much an object takes. Speeds are those of an impact, in units a second.
class HealthInitializationModel final : public Model<HealthInitializationModel, ISavableInitializationModel> {
public:
    bool IsDestructible = true;
    float InitialHealth = 0;
    float CollisionMinVelocityToInstantlyDestroyObject = 0;
    float CollisionMinVelocityToDamageObject = 0;
    /// Damage for each unit of speed.
    float CollisionVelocityDamageMult = 0;
    /// Weaker hits are ignored.
    float MinimumRequiredDamage = 0;

    bool operator==(const HealthInitializationModel&) const = default;
    void Members(Archive& saved) override;
};

/// The asset that holds the default health of a kind of object.
struct HealthInitializationModelContainer {
    std::shared_ptr<HealthInitializationModel> Model = std::make_shared<HealthInitializationModel>();
};

}  // namespace plonx
