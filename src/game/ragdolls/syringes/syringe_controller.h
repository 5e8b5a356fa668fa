#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/joints/slider_joint.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/base_object_component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace plonx {

class AbstractObjectFlipper;
class BaseSyringsEffect;
class DamageZoneTrigger;
class ObjectController;
class ObjectDataContainer;

/// Whether the object of the collider was spawned from one of the entries.
bool IsSupportedTarget(const Collider& collider, const std::vector<std::shared_ptr<ObjectDataContainer>>& entries,
                       ObjectController** object = nullptr);
/// Gives the effect to the ragdoll that the collider belongs to.
void ApplySyringeEffect(BaseSyringsEffect& effect, Collider& collider);

/// A barrel with a needle, and a plunger on a slider. The needle pins itself into what it touches; pushing the plunger
/// gives the effect to what it is pinned in, at most once a second, or else sprays it over all in front of the needle.
/// The liquid level is the x of the plunger joint's connected anchor, which only ever falls: a syringe never refills.
class SyringeController final : public BaseObjectComponent, public IActivatable, public IWeaponShot {
public:
    std::vector<std::shared_ptr<ObjectDataContainer>> _supportedDataContainers;
    /// The plunger's body and the barrel's.
    Ref<Body> _movablePart;
    Ref<Body> _ownPart;
    /// On the barrel, holding the plunger.
    Ref<SliderJoint> _movablePartJoint;
    Ref<ParticleSystem> _particleSystem;
    /// The needle, and the zone in front of it.
    Ref<DamageZoneTrigger> _damageZoneTrigger;
    Ref<DamageZoneTrigger> _spreadZonetrigger;
    /// Degrees a second at which the plunger turns back into line.
    float _additionalStabializeSpeed = 360;
    float _pompSencetivity = 0;
    /// On the barrel, holding what the needle is in. Off while it is in nothing.
    Ref<SliderJoint> _connectionJoint;
    /// The travel of the plunger for each dose.
    float _distanceToapplyEffect = 0.02f;
    /// Its x scale is the share of liquid left.
    Ref<Node> _liquidPivot;
    /// Units a second at which a finger's shooting pushes the plunger.
    float _thirdfingerShootInputSpeed = 0.02f;
    /// Sounds at each dose into what the needle is in. May be empty.
    Ref<AudioSource> _injectSound;

    bool IsActivated() const override { return _activateAnimation.IsRunning(); }
    void ChangeActivatedState(bool state) override;
    /// One frame of pushing. Always taken.
    bool TryStartShot() override;
    void TryApplyEffect();

    float Anchor() const;
    float FullAnchor() const { return _initialCachedAnchor; }
    bool IsPinned() const { return static_cast<bool>(_cachedCollider); }

private:
    void Start() override;
    void FixedUpdate() override;

    void SetAnchor(float anchor);
    void Pump(float previous);
    void ApplyTo(Collider& collider);
    void OnNeedleEntered(Collider& collider);
    void OnNeedleExited(Collider& collider);
    void OnSprayEntered(Collider& collider);
    void OnSprayExited(Collider& collider);
    void OnFlipped(bool isFlipped);
    void LimitPlunger(float anchor);
    Routine ForgetApplied();
    Routine Empty();

    Ref<AbstractObjectFlipper> _objectFlipper;
    float _initialCachedAnchor = 0;
    std::unordered_set<Ref<ObjectController>> _applyedControllers;
    std::unordered_map<Ref<Collider>, Ref<ObjectController>> _spreadColliders;
    Ref<Collider> _cachedCollider;
    Ref<ObjectController> _cahcedObjectController;
    float _cachedPompDistance = 0;
    Routine _activateAnimation;
    Ref<BaseSyringsEffect> _baseSyringsEffect;
    bool _jointFlipped = false;
};

}  // namespace plonx
