#pragma once

#include <memory>
#include <vector>

#include "game/content/weapons/weapon_shot.h"
#include "game/objects/components/savable_part.h"
#include "game/ragdolls/equipment/items/attached_to_ragdoll.h"

namespace engine {
class AudioSource;
class ParticleSystem;
struct Collision;
}  // namespace engine

namespace plonx {

class IExplosionService;
class ObjectCollisionsController;

class HammerInitializationModel final : public Model<HammerInitializationModel, ISavableInitializationModel> {
public:
    /// In units a second.
    float relativeVelocityThreshold = 40;
    float radius = 5;
    float power = 10;
    float torquePower = 3;
    float upwardModifer = 3;
    float maxDamage = 100;
    float additionalTemperature = 0;

    void Members(Archive& saved) override;
};

class HammerRuntimeModel final : public Model<HammerRuntimeModel, ISavableRuntimeModel> {
public:
    void Members(Archive& /*saved*/) override {}
};

/// A heavy hammer. A fast enough blow of its head deals its full damage as Cut damage, flashes and sets off an
/// explosion at the head that spares the hammer and whoever holds it. Held, it strikes far more easily and more gently.
class Hammer final : public SavablePart<HammerInitializationModel, HammerRuntimeModel, Component>,
                     public ITeamWeapon,
                     public IAttachedToRagdoll {
public:
    /// The nodes whose bodies its explosions leave alone, normally the hammer's own.
    std::shared_ptr<std::vector<Ref<Node>>> _ignoredBodies = std::make_shared<std::vector<Ref<Node>>>();
    /// The head.
    Ref<ObjectCollisionsController> _striker;
    /// The flash of a blow.
    Ref<ParticleSystem> _particleSystem;

    /// A held hammer strikes from this speed.
    static constexpr float HeldThreshold = 2;

    int InitializationPriority() const override { return 1; }
    void ChangeTeam(Team team) override;
    /// Held mode lasts as long as the object.
    void Attached(RagdollBalancerController& ragdoll) override;
    bool IsHeld() const { return _isHeld; }

private:
    void Construct(Container& container) override;
    void Awake() override;

    void OnStrike(const Collision& collision);
    Routine Flash();

    IExplosionService* _explosionService = nullptr;
    bool _isHeld = false;
};

/// A light hammer: a fast enough blow of its head deals Cut damage, and nothing more.
class HammerSmall final : public Component, public ITeamWeapon, public IAttachedToRagdoll {
public:
    float _damage = 70;
    /// In units a second.
    float _relativeVelocityTheashgold = 20;
    Ref<ObjectCollisionsController> _striker;
    /// Sounds at each strike. May be empty.
    Ref<AudioSource> _knock;

    /// What the threshold becomes once it is held.
    static constexpr float HeldThreshold = 5;

    void ChangeTeam(Team team) override;
    void Attached(RagdollBalancerController& ragdoll) override;

private:
    void Awake() override;
    void OnStrike(const Collision& collision);
};

/// Deals the damage to every damageable part of the struck object's root keeper. False when the collision is too slow
/// or what it struck is no object.
bool StrikeWithHammer(const Collision& collision, float threshold, float damage);

}  // namespace plonx
