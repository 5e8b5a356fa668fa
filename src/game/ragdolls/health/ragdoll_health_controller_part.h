#pragma once

#include <optional>
#include <vector>

#include "engine/physics/joints/joint.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/health/damagable.h"
#include "game/objects/health/protection_layer.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class CollisionDetector;
class ObjectScaleController;
class RagdollBoneController;
class RagdollController;
class RagdollProtectionLayersController;

/// The hit points of one bone, behind the ragdoll's armour. When they run out the bone comes off at its joint.
class RagdollHealthControllerPart final : public SavablePart<HealthInitializationModel, HealthModel>,
                                          public IDamagable,
                                          public IDestructibleStateController {
public:
    /// The impulse of a hit for each point of its damage.
    static constexpr float ForceDamageCoefficient = 0.4f;
    /// How much an impact hurts: with something lighter than the bone, with something far heavier than the whole
    /// ragdoll, and with anything between.
    static constexpr float AlternativeDamageCoefficient = 0.05f;
    static constexpr float BigObjectsDamageRate = 0.15f;
    static constexpr float DamageRate = 0.1f;
    static constexpr float MaxMassDifferenceRate = 3;
    static constexpr float StaticObjectMass = 500;
    static constexpr float MinDamage = ProtectionLayer::MinDamage;

    std::shared_ptr<const HealthInitializationModelContainer> DefaultHealthDataContainer;
    Ref<Body> _rigidbody;
    /// What holds the bone to its parent; the hip has none.
    Ref<Joint> _joint;
    Ref<CollisionDetector> _collisionDetector;
    Ref<RagdollBoneController> _boneController;
    Ref<RagdollProtectionLayersController> _destructionSystem;
    Ref<ObjectScaleController> RootScaleController;
    Ref<RagdollController> _ragdollController;

    /// The bone has come off.
    Event<RagdollHealthControllerPart&, const DeathData&> OnDeath;
    /// With what got through the armour, which may be 0.
    Event<Vec2, DamageType, float> OnDamaged;

    std::shared_ptr<HealthInitializationModel> DefaultInitializationModel() override;
    const std::shared_ptr<HealthModel>& RuntimeModel() const override { return SavablePart::RuntimeModel(); }
    void Validate() override;
    void OnInitializationEnded() override;

    plonx::BoneType BoneType() const;
    bool IsTornOff() const { return _joint && !_joint->IsEnabled(); }
    bool IsDestructible() const override { return RuntimeModel() && RuntimeModel()->IsDestructible; }
    void ChangeIsDestructibleState(bool state) override { RuntimeModel()->ChangeIsDestructibleState(state); }

    /// The push goes by the damage before armour, and moves an indestructible bone too.
    void Damage(Vec2 damagePoint, float damage, DamageType damageType, bool damageInactive,
                Vec2 pushDirection) override;
    /// Ignores a collider that has no body at or above it.
    void HandleCollision(const Collision& collision, DamageType type);
    void OnCollided(const Collision& collision, const Body& other, DamageType type);
    /// Gives back all hit points and the joint.
    void Heal();

    /// Of the whole ragdoll, as far as it still exists.
    float CalculateTotalMass() const;
    /// The ragdoll's armour, innermost first.
    std::vector<ProtectionLayer*> ProtectionLayers() const;
    /// Replaces the dress armour of the whole ragdoll.
    void SetDressProtection(const std::optional<ProtectionLayer>& layer) const;
    /// Passes a hit through the armour from the outside in and returns the rest. Every layer is marked, reached or not.
    float CalculateProtection(Vec2 point, float damage, DamageType type) const;

private:
    void ReleaseModels() override;
    std::shared_ptr<HealthModel> CreateRuntimeModel() override;
    void ApplyModels() override;

    float DamageRateAgainst(const Body& other) const;
    void ApplyInnerDamage(Vec2 point, float damage, DamageType type);
    void OnDeathHandler(const DeathData& data);
    void Reattach() const;

    bool _hasNewModels = false;
};

}  // namespace plonx
