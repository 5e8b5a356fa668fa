#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/base_object_component.h"
#include "game/objects/destruction/setting_for_instantiate.h"

namespace plonx {

class AbstractObjectFlipper;
class ObjectCollisionsController;
class ObjectController;
class ObjectDestructionService;
class ObjectsPhysicsController;
class ObjectsSpawner;

/// Shoots off along its launch direction when it is switched on, and bursts 1.5 s later in the effect of its look. The
/// burst and its sound outlive it. Each activation is a launch of its own. Killed before its burst, by a hit or by
/// fire, it goes without one.
class FireworksController final : public BaseObjectComponent, public IActivatable {
public:
    static constexpr float _timeDelay = 1.5f;

    Ref<ObjectController> _controller;
    Ref<ObjectsPhysicsController> _physicsController;
    /// One for each look, in order; the node of each carries its sound.
    std::vector<Ref<ParticleSystem>> _particles;
    Ref<Node> _trail;
    Ref<AudioSource> _audioSource;
    /// Its up direction is the way it flies.
    Ref<Node> _flyDirection;
    float _launchForce = 10;

    bool IsActivated() const override { return false; }
    void ChangeActivatedState(bool state) override;

    void Validate() override;

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnDestroy() override;
    Routine Launch();
    void Burst();
    void OnDied();

    ObjectDestructionService* _destruction = nullptr;
    bool _hasBurst = false;
};

/// Replaces itself, when switched on, with another catalogue object, placed, turned, sized and mirrored relative to
/// itself.
class SantaController final : public BaseObjectComponent, public IActivatable {
public:
    SettingForInstantiate _spawnableSanta;

    bool IsActivated() const override { return false; }
    void ChangeActivatedState(bool state) override;

private:
    void Construct(Container& container) override;

    ObjectsSpawner* _spawner = nullptr;
    ObjectDestructionService* _destruction = nullptr;
};

/// Takes off by itself: it lifts, backs up, dashes ahead with its exhaust, and explodes, with a sound that outlives it.
/// With no ground below it, it hangs where it is.
class FlyingSantaController final : public BaseObjectComponent {
public:
    static constexpr float _groundCheckDistance = 100;

    Ref<ObjectController> _controller;
    Ref<ParticleSystem> _explosionParticles;
    Ref<ObjectsPhysicsController> _physicsController;
    Ref<AbstractObjectFlipper> _objectFlipper;
    Ref<AudioSource> _audioSource;
    float _liftForce = 5;
    float _backwardForce = 3;
    float _forwardForce = 10;
    float _explosionDelay = 5;

    bool IsGrounded() const { return _isGrounded; }
    bool HasTakenOff() const { return _hasTakenOff; }

    void Validate() override;

private:
    void Construct(Container& container) override;
    void Start() override;
    Routine Fly();
    void Push(Vec2 impulse) const;
    void Explode();

    ObjectDestructionService* _destruction = nullptr;
    bool _isGrounded = false;
    bool _hasTakenOff = false;
};

/// Marks an object that a decorator hangs up.
class NewYearsToy final : public Component {};

/// Hangs every toy that enters its zone on a hinge at the toy's top. It sits on the zone's node.
class Decorator final : public Component, public ContactListener {
public:
    static constexpr float _breakForce = 200000;
    static constexpr float _minLimit = -40;
    static constexpr float _maxLimit = 30;

    void OnTriggerEnter(Collider& other) override;
};

/// Once its object dies, shows the flight's flame and cycles its sprites until it hits something.
class BarrelFlyAnimation final : public BaseObjectComponent {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    /// The first is its sprite at rest.
    std::vector<SpritePtr> _animatedSprites;
    Ref<ObjectController> _objectController;
    Ref<ParticleSystem> _flyParticle;

    bool IsFlying() const { return _animation.IsRunning(); }

    void Validate() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnDied();
    void OnCollision();
    Routine Animate();

    Ref<ObjectCollisionsController> _collisionsController;
    Routine _animation;
};

/// Moves a body along a loop or line of points, heading for points of a cubic Bezier curve through them.
class BezierPathMovement final : public Component {
public:
    Ref<Body> _rigidbody;
    std::vector<Ref<Node>> _pathPoints;
    float _speed = 1;
    bool isClosedPath = false;
    /// Where on each span of four points it heads for, from 0 to 1.
    float _interpolateFactor = 0.5f;

    int CurrentPointIndex() const { return currentPointIndex; }
    /// The point that it heads for now.
    Vec2 Target() const;

    void StartMovement() { SetEnabled(true); }

private:
    void FixedUpdate() override;

    int currentPointIndex = 0;
};

}  // namespace plonx
