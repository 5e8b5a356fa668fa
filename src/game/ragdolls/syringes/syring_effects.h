#pragma once

#include <memory>
#include <vector>

#include "game/ragdolls/animation/ragdoll_animation_library.h"
#include "game/ragdolls/syringes/base_syrings_effect.h"

namespace plonx {

class ObjectDataContainer;
class ObjectDestructionService;
class ObjectsSpawner;

/// Dissolves the ragdoll from the point where it was touched, outer layers first, and kills it on the way.
class AcidPotionEffect final : public BaseSyringsEffect {
public:
    float _maxHideDistance = 3;
    /// In seconds of unscaled time.
    float _hideTime = 1;
    /// The start of the skin, and twice it that of the meat, behind the dress.
    float _additionalDelay = -0.1f;
    /// The shares of the time at which it writhes and dies.
    float _ratioDeathAnimation = 0.1f;
    float _ratioDeathRagdoll = 0.6f;
    RagdollAnimationPtr _burningAnimationContainer;

    static constexpr float _animationDelay = 0.1f;

    struct HideSettings {
        Ref<plonx::MaterialController> MaterialController;
        /// In the layer's space.
        Vec3 LocalPoint;
        /// The layer's starting hide distance.
        float AdditionalDelay = 0;
    };

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;

private:
    struct Timing {
        float MaxHideDistance;
        float HideTime;
        float RatioDeathAnimation;
        float RatioDeathRagdoll;
        RagdollAnimationPtr Burning;
    };

    static Routine Dissolve(SyringsEffectController& effects, Ref<RagdollHealthController> health,
                            Ref<RagdollAnimationController> animation, std::vector<HideSettings> settings,
                            Timing timing);
};

/// Dances: a few animations of a list in random order, and then what it did before.
class AnimatriksSyringEffect final : public BaseSyringsEffect {
public:
    std::vector<RagdollAnimationPtr> _possibleAnimations;
    /// In seconds, for each.
    float _animationDuration = 3;
    /// At most the length of the list.
    int _animationsCount = 3;

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

/// From now on the ragdoll's limbs hold, and a bone's death does not kill it.
class CalciumSyringEffect final : public BaseSyringsEffect {
public:
    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

/// Kills the ragdoll and swells its bones one by one, until only the skeleton is left.
class ExploderSyringEffect final : public BaseSyringsEffect {
public:
    /// In seconds between two bones, and the seconds of unscaled time that one swells.
    float _explodeAnimDelay = 0.1f;
    float _exlodeAnimDuration = 1;
    /// The bounds of a bone's last size.
    Vec2 _randomScale{0.5f, 1.4f};
    TemplatePtr _explodeParticles;

    struct ExplodeSettings {
        Ref<plonx::RagdollBoneController> RagdollBoneController;
        std::vector<Ref<MaterialController>> MaterialControllers;
    };

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;

private:
    struct Timing {
        float Delay;
        float Duration;
        Vec2 RandomScale;
        TemplatePtr Particles;
    };

    static Routine Sequence(SyringsEffectController& effects, Ref<RagdollController> ragdoll,
                            std::vector<ExplodeSettings> settings, Timing timing);
    static Routine Swell(RagdollController& ragdoll, ExplodeSettings setting, Timing timing);
};

/// Makes the ragdoll glow, and ends its life after a long while.
class FireflySyringEffect final : public BaseSyringsEffect {
public:
    /// In seconds.
    float _deadTimer = 300;

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;

private:
    static Routine Die(SyringsEffectController& effects, Ref<RagdollController> ragdoll, float delay);
};

/// Nothing of the touched object burns any more.
class FireproofSyringEffect final : public BaseSyringsEffect {
public:
    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

/// Sets the touched object on fire.
class FirestarterSyringEffect final : public BaseSyringsEffect {
public:
    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

/// Nothing hurts or burns the ragdoll any more.
class ImmortalitySyringEffect final : public BaseSyringsEffect {
public:
    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

/// Turns the ragdoll into another kind, in its place and pose.
class MutationSyringEffect final : public BaseSyringsEffect {
public:
    /// In seconds.
    float _delay = 1;
    /// Catalogue entries; at least one other than each ragdoll that it is used on.
    std::vector<std::shared_ptr<ObjectDataContainer>> _possibleRagdolls;
    TemplatePtr _particle;

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;

    /// The ragdoll that it made last.
    RagdollController* SpawnedController() const { return _spawnedController.Get(); }

private:
    void Construct(Container& container) override;

    static Routine Mutate(SyringsEffectController& effects, Ref<MutationSyringEffect> effect,
                          Ref<RagdollController> ragdoll);
    void Replace(RagdollController& ragdoll);

    ObjectsSpawner* _objectsSpawner = nullptr;
    ObjectDestructionService* _objectDestructionService = nullptr;
    Ref<RagdollController> _spawnedController;
};

/// Heals the ragdoll whole: revives it, closes its wounds, gives back its bones' sizes and layers, and cools it.
class RegenSyringEffect final : public BaseSyringsEffect {
public:
    RagdollAnimationPtr _defaultAnimation;

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

/// Lays the ragdoll down for a while.
class TranquilizerSyringEffect final : public BaseSyringsEffect {
public:
    RagdollAnimationPtr _layRagdollAnimationContainer;
    /// In seconds.
    float _tranquilizeDuration = 10;

    bool ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                     RagdollHealthController* health, RagdollAnimationController* animation,
                     SyringsEffectController* effects) override;
};

}  // namespace plonx
