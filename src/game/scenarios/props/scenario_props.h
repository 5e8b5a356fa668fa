#pragma once

#include <memory>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/objects/components/base_object_component.h"
#include "game/scenarios/bonus/behaviour_mod_component.h"

namespace engine {
class Collider;
class Light;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

class AbstractObjectFlipper;
class BonusObjectCollectionService;
class DamageZoneTrigger;
class EnvironmentConditionsBuilder;
class EnvironmentLocationLightService;
class ISceneSwitcher;
class LocationGrid;
class ObjectController;
class ObjectDataContainer;
class ObjectsSpawner;

/// Puts one catalogue object into the level, and hands it to the behaviours at and below its node. An infinite one
/// puts in another whenever the last is gone.
class SpawnPoint final : public Component {
public:
    std::shared_ptr<ObjectDataContainer> _objectToSpawn;
    bool _infinitySpawn = false;
    /// When not zero, the object's scale in place of the spawn point's own.
    Vec3 _spawnScale{0, 0, 0};

    void Spawn();
    ObjectController* CurrentObject() const { return _currentObjectController.Get(); }

private:
    void Construct(Container& container) override;
    void Update() override;

    ObjectsSpawner* _objectsSpawner = nullptr;
    Ref<ObjectController> _currentObjectController;
};

/// Runs the spawn points below it.
class UfoModSpawner final : public Component {
public:
    void Spawn();
};

enum class InitialOrientation { Right = 0, Left = 1, Random = 2 };

/// Walks an animal back and forth: between two borders, and turning round at whatever is ahead of it.
class AnimalMoveBehaviour final : public BehaviourModComponent {
public:
    bool _moveBetweenPoints = false;
    /// At a border: turn round, or stop and idle.
    bool _circleMoving = true;
    /// The borders' offsets from this part along the world's x axis: left, then right.
    Vec2 _range{0, 0};
    bool _flipOnCollisionForward = false;
    bool _isDefaultIdle = false;
    InitialOrientation _initialOrientation = InitialOrientation::Right;
    float _raycastLenght = 2;

    void Initialize(plonx::InteractableObject& interactableObject) override;

private:
    void Update() override;
    void Flip();

    Ref<AbstractObjectFlipper> _objectFlipper;
    std::vector<Ref<Collider>> _ownColliders;
};

/// Keeps the saucer's magnetic ray off the object.
class MagneticIgnoreController final : public BehaviourModComponent {
public:
    void Initialize(plonx::InteractableObject& interactableObject) override;
};

/// Makes the object neither heat nor burn.
class DisablerTemperatureController final : public BehaviourModComponent {
public:
    void Initialize(plonx::InteractableObject& interactableObject) override;
};

/// Eats the listed objects that enter its zone, and grows about its pivot with each.
class FinishLine final : public BaseObjectComponent {
public:
    static constexpr float _eatenSizeBonus = 0.25f;

    Ref<Node> _scaledObject;
    Ref<DamageZoneTrigger> _destructorZoneTrigger;
    std::vector<std::shared_ptr<ObjectDataContainer>> _destroyableDatas;
    Ref<Node> _pivot;

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnEntered(Collider& collider);
    void Grow();

    BonusObjectCollectionService* _bonusObjectCollectionService = nullptr;
    std::vector<Ref<ObjectController>> _trackedObjects;
};

/// Draws the weather and the light of a level at random once it has loaded, and hides the grid.
class EnvironmentScenario final : public Component {
public:
    bool _isRandomWeather = false;
    bool _isLightColor = false;
    bool _isLightIntensity = false;

    void InitializeInvironment();

private:
    void Construct(Container& container) override;
    Routine Randomize();

    Container* _container = nullptr;
    ISceneSwitcher* _customSceneManager = nullptr;
};

/// A pointer that cross-fades through its pictures and bobs along its own x axis.
class CowArrow final : public Component {
public:
    Ref<SpriteRenderer> _renderer1;
    Ref<SpriteRenderer> _renderer2;
    std::vector<SpritePtr> _sprites;
    float _forwardMovingDistance = 0.15f;
    /// Radians a second.
    float _changeFireHeightPeriod = 10;
    float _duration = 0.4f;

private:
    void Start() override;
    void Update() override;
    Routine CrossFade();

    int _index = 0;
};

/// Pulses between its own scale and a target, with a light that glows with it.
class BounceAnimation final : public Component {
public:
    Vec3 _targetScale{1, 1, 1};
    Ref<Light> _light2d;
    /// Radians a second.
    float _period = 1;

private:
    void Start() override;
    void Update() override;

    Vec3 _initialScale{1, 1, 1};
};

}  // namespace plonx
