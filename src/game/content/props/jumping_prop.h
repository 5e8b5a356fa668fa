#pragma once

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/particles/particle_system.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class AbstractObjectFlipper;
class ObjectScaleController;
class ObjectStabilizer;
class ObjectsPhysicsController;

class SkibidiToiletInitializationModel final
    : public Model<SkibidiToiletInitializationModel, ISavableInitializationModel> {};

class SkibidiToiletRuntimenModel final : public Model<SkibidiToiletRuntimenModel, ISavableRuntimeModel> {
public:
    bool IsActivated = false;

    void Members(Archive& saved) override;
};

/// A prop that, switched on, hops its facing way at random intervals, keeps itself upright, fires its laser and heats
/// what stands in its zone. It bites any character that touches its trigger, on or off.
class SkibidiToiletController final : public SavablePart<SkibidiToiletInitializationModel, SkibidiToiletRuntimenModel>,
                                      public IActivatable,
                                      public ContactListener {
public:
    static constexpr float _timeDelay = 0.25f;

    /// Mirrored, it hops to the left.
    Ref<AbstractObjectFlipper> _objectFlipper;
    Ref<ObjectStabilizer> _objectStabilizer;
    Ref<ObjectsPhysicsController> _physicsController;
    /// Takes the triggers "Bite" and "Idle".
    Ref<Animator> _animator;
    /// The bite.
    Ref<AudioSource> _audioSource;
    Ref<ParticleSystem> _laserParticles;
    /// The heating zone, active while it is on.
    Ref<Node> _temperatureTrigger;
    /// The impulses of a hop, up and its facing way.
    float jumpForce = 5;
    float sideJumpForce = 2;
    /// The range of the wait before each hop, in seconds.
    std::pair<float, float> _jumpTime{0.75f, 1.5f};

    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->IsActivated; }
    void ChangeActivatedState(bool state) override;

    void OnTriggerEnter(Collider& other) override;
    void Validate() override;

private:
    void Awake() override;
    void Start() override;
    /// A rewind brings a state to a prop that has started: it takes it as a start does.
    void ApplyModels() override;

    Routine HopLoop();
    void Hop() const;
    Routine Bite();

    Routine _hopLoop;
    bool _hasStarted = false;
};

/// Catches the loose objects that enter its zone: pulls each towards its centre and spins it for a while, then lifts
/// it, then lets it go. A released body is caught again only after it has left the zone. It sits on the zone's node.
class TornadoController final : public Component, public ContactListener {
public:
    Ref<ObjectScaleController> _scaleController;
    float _pullForce = 100;
    float _upwardForce = 50;
    /// Degrees a second.
    float _rotationSpeed = 10;
    /// Seconds of pulling, and seconds until release.
    float _stayDuration = 5;
    float _totalDuration = 7;

    std::size_t CaughtCount() const { return _objectsInTornado.size(); }
    bool Holds(const Body& body) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void ApplySizeRule();

    std::vector<Ref<Body>> _objectsInTornado;
    std::vector<std::pair<Ref<Body>, double>> _timeEntered;
    /// The step's copy of the list, kept so that no step allocates.
    std::vector<Ref<Body>> _stepBuffer;
    float _originalPullForce = 0;
    float _originalUpwardForce = 0;
};

}  // namespace plonx
