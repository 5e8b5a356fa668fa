#pragma once

#include "game/objects/components/savable_part.h"
#include "game/objects/health/damagable.h"
#include "game/objects/health/vulnerability.h"

namespace plonx {

/// The base of an object's health part: it filters hits, and reports the end of its model's life.
class AbstractHealthController : public SavablePart<HealthInitializationModel, HealthModel>,
                                 public IDestructibleStateController {
public:
    /// Its own at first; templates may share one.
    std::shared_ptr<HealthInitializationModelContainer> DefaultHealthData =
        std::make_shared<HealthInitializationModelContainer>();
    /// Without one, every cause hurts alike.
    std::shared_ptr<const VulnerabilityInitializationModelContainer> VulnerabilitiesContainer;

    /// The point of an accepted hit, and the damage that was applied.
    Event<Vec2, float> OnDamaged;
    Event<const DeathData&> OnHealthEnded;
    /// Raised by `Heal` and by every `Initialize`.
    Event<> OnHealthRestored;

    std::shared_ptr<HealthInitializationModel> DefaultInitializationModel() override {
        return DefaultHealthData->Model;
    }
    int InitializationPriority() const override { return 10; }

    bool IsDead() const { return RuntimeModel() && RuntimeModel()->IsDead; }
    bool IsDestructible() const override;
    void ChangeIsDestructibleState(bool state) override;

    virtual void Heal();
    virtual void Damage(Vec2 damagePoint, float damage, DamageType damageType, bool damageInactive, Vec2 pushDirection);
    virtual void ApplyDamageFromCollision(const Collision& collision, DamageType damageType, bool damageInactive);
    /// Kills, destructible or not.
    void ForceDestroy(const DeathData& deathData);

protected:
    void ReleaseModels() override;
    std::shared_ptr<HealthModel> CreateRuntimeModel() override;
    void ApplyModels() override;

private:
    bool CanBeHurt(bool damageInactive);
    /// Whether anything would come of the object's death.
    bool IsMortal();
};

}  // namespace plonx
