#pragma once

#include <vector>

#include "game/objects/components/savable_part.h"
#include "game/objects/destruction/on_destroy_base_effect.h"
#include "game/objects/physics/ignore_collisions.h"

namespace plonx {

class IExplosionService;

/// In authored units. All but the last two grow with the object.
class ExplosionEffectInitializationModel final
    : public Model<ExplosionEffectInitializationModel, ISavableInitializationModel> {
public:
    float radius = 5;
    float power = 10;
    float torquePower = 3;
    float maxDamage = 100;
    float upwardModifer = 3;
    float additionalTemperature = 0;

    void Members(Archive& saved) override;
};

class ExplosionEffectRuntimeModel final : public Model<ExplosionEffectRuntimeModel, ISavableRuntimeModel> {};

/// Asks for an explosion where its object dies, whatever the cause.
class ExplosionEffectOnDestroy final
    : public SavablePart<ExplosionEffectInitializationModel, ExplosionEffectRuntimeModel, OnDestroyBaseEffect>,
      public IIgnoreCollisions {
public:
    /// The nodes of the bodies that the blast spares. An explosion that is under way shares the list.
    std::shared_ptr<std::vector<Ref<Node>>> _ignoredBodies = std::make_shared<std::vector<Ref<Node>>>();

    // The model's values at the object's size.
    float ExplosionRadius() const;
    float Power() const;
    float Torque() const;
    float MaxDamage() const;

    void IgnoreRigidbodies(const std::vector<Ref<Node>>& bodies, bool isIgnore) override;
    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;

private:
    void Construct(Container& container) override;

    IExplosionService* _explosionService = nullptr;
};

}  // namespace plonx
