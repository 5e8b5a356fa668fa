#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/lights/light.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/sprite_mask.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/prelude.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {

class BonusObjectCollectionService;
class DamageZoneTrigger;
class ObjectController;
class OverrideObjectColorService;

/// What the two rays of the saucer share: the hatch light, which brightens while the player aims, and the hatch, which
/// pulses then.
class BaseRayController : public Component {
public:
    float _maxLightIntensity = 2;
    float _minLightIntensity = 0.5f;
    float _lightIntensityChangeSpeed = 2;
    Ref<Light> _higlight;
    Color _highlightColor = Color::FromHex(0xFFFFFF);
    /// Nothing reads it.
    float _hatchAlphaChangeSpeed = 0;
    /// The hatch's local y scale at rest (x) and at the top of its pulse (y).
    Vec2 _changeFireHeightMinMaxValue{1, 1};
    /// Radians a second.
    float _changeFireHeightPeriud = 5;
    float _changeFireHeightSpeed = 5;
    Ref<SpriteRenderer> _hatch;

    virtual bool IsShooting() const { return _isShootingFlag; }
    virtual void SetIsShooting(bool value) { _isShootingFlag = value; }
    virtual bool IsShotButtonTouching() const { return _isShotButtonTouching; }
    virtual void SetIsShotButtonTouching(bool value) { _isShotButtonTouching = value; }

    /// Keeps the hatch's colour.
    void SetHatchAlpha(float a);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isShootingFlag = false;
    bool _isShotButtonTouching = false;
};

/// Colliders that a zone reports, each with its body, found once at entry.
class RayTargets {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Calls `visit` once for each live body of a collider that is listed and may be moved.
    template <class Visit>
    void ForEachBody(Visit&& visit);
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Ref<Collider> collider;
        Ref<Body> body;
    };

    std::vector<Entry> _entries;
    /// The bodies moved in this step: reused, so that a step allocates nothing.
    std::vector<Body*> _affectedRigidBodies;
};

/// A beam that reaches down to the first surface it meets, throws sparks there, and shoves what is inside it sideways
/// out of it. It harms nothing itself: its zone may carry parts that do.
class DeathRayController final : public BaseRayController {
public:
    float _changeViewSizeSpeed = 10;
    float _maxDeathRayDistance = 10;
    float _additionalRayDistance = 0;
    Ref<ParticleSystem> _explosionParticles;
    LayerMask _laserLayer = AllLayers;
    Ref<ParticleSystem> _view;
    /// The beam runs along its downward axis; its local y scale is the beam's length.
    Ref<Node> _deathRayPivot;
    /// The visible beam: local x scale is its width, local y scale its length.
    Ref<Node> _deathRayView;
    Ref<DamageZoneTrigger> _deathRayDamageZoneTrigger;
    /// A change of velocity a second.
    float _forcePower = 10;

    bool IsShooting() const override { return _isShooting; }
    void SetIsShooting(bool value) override;

    static void SetRayDistance(Node& node, float distance);
    void SmoothChangeViewRayWidth(float width);

private:
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    RayTargets _targets;
    bool _isShooting = false;
};

/// A cone that sucks bodies up toward a collecting zone at the hatch. Objects of the listed catalogue kinds that reach
/// the zone fade out and are collected.
class MagneticRayController final : public BaseRayController {
public:
    Ref<DamageZoneTrigger> _magneticRayDamageZoneTrigger;
    Ref<DamageZoneTrigger> _destructorZoneTrigger;
    /// Velocity added toward the collecting zone in every physics step.
    float _magneticFieldPower = 1;
    Ref<SpriteRenderer> _suctionAnim;
    float _suctionSpeed = 1;
    /// Reveals the ray through its alpha cutoff.
    Ref<SpriteMask> _mask;
    float _alphaSpeed = 5;
    std::vector<ObjectDataContainerPtr> _destroyableDatas;
    Ref<ParticleSystem> _onDestroyParticle;

    static constexpr float FadeSeconds = 0.2f;

    void Init(BonusObjectCollectionService& bonusObjectCollectionService,
              OverrideObjectColorService& overrideObjectColorService);

    /// The bodies in the suction zone that it would pull.
    std::size_t TargetCount() const { return _targets.Count(); }

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void OnSuctionEntered(Collider& collider);
    void Collect(Collider& collider);
    Routine Fade(Ref<ObjectController> object);

    BonusObjectCollectionService* _bonusObjectCollectionService = nullptr;
    OverrideObjectColorService* _overrideObjectColorService = nullptr;
    RayTargets _targets;
    std::vector<Ref<ObjectController>> _destroyedControllers;
};

}  // namespace plonx
