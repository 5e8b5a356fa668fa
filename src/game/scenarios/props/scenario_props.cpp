/*
 * Holds the parts that level scenes are built from: spawn points, behaviours for spawned objects,
 * the finish line, random surroundings and two small animations. UfoModSpawner runs the spawn
 * points, and each of these creates its object and passes it to the Initialize of the behaviours
 * around it, which then adjust that object or steer it from their own Update. The other parts work
 * alone, driven by Start, Update, a trigger or a routine.
 */
#include "game/scenarios/props/scenario_props.h"

#include <algorithm>
#include <cmath>

#include "engine/injection/container.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/lights/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/scene_switcher.h"
#include "game/common/utilities/one_frame_utilityes.h"
#include "game/content/animals/animal.h"
#include "game/content/saucer/magnetic_ray_ignore_tag.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/grid/location_grid.h"
#include "game/locations/weather/environment_conditions_builder.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/destruction/particle_on_destroy.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"

namespace plonx {
namespace {

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero: (0, 0, 0) is
// unset, while (0.1, 0.1, 0.1) gives 0.03 and is set.
bool IsSet(Vec3 vector) {
    return glm::dot(vector, vector) >= 1e-10f;
}

BaseComponentsKeeper* KeeperOf(InteractableObject& object) {
    return object.Keeper().Get();
}

}  // namespace

void SpawnPoint::Construct(Container& container) {
    container.Fill(_objectsSpawner);
}

// Asks again on every update and relies on Spawn to do nothing while the last object is still
// there.
void SpawnPoint::Update() {
    if (_infinitySpawn) {
        Log::Info("InfinitySpawned");
        Spawn();
    }
}

void SpawnPoint::Spawn() {
    if (_currentObjectController || !_objectToSpawn) {
        return;
    }
    ObjectController* spawned = _objectsSpawner->TryToSpawnById(
        _objectToSpawn->Id, {.Initialize = true, .RegisterInTracker = true, .IsSavable = false});
    // Nothing has been recorded yet, so an infinite point tries again on its next update.
    if (!spawned) {
        return;
    }
    // Recorded before the checks below, so an object that has no InteractableObject still fills
    // the point and blocks a second spawn.
    _currentObjectController = spawned;
    Node& object = spawned->GetNode();
    object.SetPosition(GetNode().Position());
    object.SetLocalScale(IsSet(_spawnScale) ? _spawnScale : GetNode().LocalScale());

    BaseComponentsKeeper* keeper = spawned->Keeper().Get();
    InteractableObject* interactable =
        keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<InteractableObject>(true) : nullptr;
    if (!interactable) {
        return;
    }
    // Behaviours that are switched off are skipped here and are not initialized later for this
    // object.
    for (BehaviourModComponent* behaviour : GetNode().GetComponentsInChildren<BehaviourModComponent>()) {
        if (behaviour->IsActiveAndEnabled()) {
            behaviour->Initialize(*interactable);
        }
    }
}

void UfoModSpawner::Spawn() {
    for (SpawnPoint* point : GetNode().GetComponentsInChildren<SpawnPoint>()) {
        if (point->IsActiveAndEnabled()) {
            point->Spawn();
        }
    }
}

// Prepares what Update needs: the object's own colliders and its flipper. Without a keeper the
// flipper stays empty, and Update then does nothing.
void AnimalMoveBehaviour::Initialize(plonx::InteractableObject& interactableObject) {
    BehaviourModComponent::Initialize(interactableObject);
    Node& object = interactableObject.GetNode();
    _ownColliders.clear();
    // Inactive colliders are taken too, so that one switched on later is still known as the
    // animal's own when the ray hits it.
    for (Collider* collider : object.GetComponentsInChildren<Collider>(Inactive::Include)) {
        _ownColliders.emplace_back(collider);
    }
    BaseComponentsKeeper* keeper = KeeperOf(interactableObject);
    if (!keeper) {
        return;
    }
    if (!_isDefaultIdle) {
        if (auto* animal = keeper->TryToGetFirstComponentOfTypeInRoot<IAnimalController>(true)) {
            animal->PlayAnimation(Animations::Walk);
        }
    }
    _objectFlipper = keeper->TryToGetFirstComponentOfTypeInRoot<AbstractObjectFlipper>(false);
    // Right needs no action, because an unflipped object counts as facing right.
    if (_initialOrientation == InitialOrientation::Left ||
        (_initialOrientation == InitialOrientation::Random && Random::Range(0, 2) == 0)) {
        Flip();
    }
}

void AnimalMoveBehaviour::Flip() {
    if (_objectFlipper) {
        _objectFlipper->Flip();
    }
}

// Turns the animal or makes it idle, but does not move it. The borders are worked out from this
// part's position each time, so they follow the part if it moves.
void AnimalMoveBehaviour::Update() {
    if (!InteractableObject || !_objectFlipper) {
        return;
    }
    const bool facesLeft = _objectFlipper->IsFlipped();
    if (_moveBetweenPoints) {
        const float x = GetNode().Position().x;
        const float at = _objectFlipper->GetNode().Position().x;
        // Acts only on an animal that is past a border and still facing outwards, so one turn is
        // enough. With the part at x = 10 and a range of (-3, 4) the borders are 7 and 14: at 6.9
        // facing left it turns, and on the next update, at 6.9 but facing right, it is left alone.
        if ((at < x + _range.x && facesLeft) || (at > x + _range.y && !facesLeft)) {
            if (_circleMoving) {
                Flip();
            } else if (BaseComponentsKeeper* keeper = KeeperOf(*InteractableObject)) {
                if (auto* animal = keeper->TryToGetFirstComponentOfTypeInRoot<IAnimalController>(true)) {
                    animal->PlayAnimation(Animations::Idle);
                }
            }
        }
    }
    if (_flipOnCollisionForward) {
        const Node& object = InteractableObject->GetNode();
        // The flipper is asked again instead of using facesLeft, since the border check above may
        // just have turned the animal.
        const Vec2 right = object.Right() * (_objectFlipper->IsFlipped() ? -1.0f : 1.0f);
        const std::span<CastHit> hits = OneFrameUtilityes::RayCasts2s();
        const int count = Physics::Raycast(object.Position(), right, _raycastLenght, hits);
        for (int i = 0; i < count; ++i) {
            // The ray starts at the object's own position and can hit its own colliders, which
            // must not count as obstacles.
            if (hits[i].Collider && std::ranges::find(_ownColliders, hits[i].Collider) == _ownColliders.end()) {
                Flip();
                // One turn is enough however many obstacles are ahead; a second hit would turn the
                // animal back.
                break;
            }
        }
    }
}

void MagneticIgnoreController::Initialize(plonx::InteractableObject& interactableObject) {
    BehaviourModComponent::Initialize(interactableObject);
    // Inactive colliders are included, so those switched on later carry the tag as well. The check
    // below keeps a node with several colliders from getting more than one tag.
    for (Collider* collider : interactableObject.GetNode().GetComponentsInChildren<Collider>(Inactive::Include)) {
        Node& node = collider->GetNode();
        if (!node.GetComponent<MagneticRayIgnoreTag>()) {
            node.AddComponent<MagneticRayIgnoreTag>();
        }
    }
}

void DisablerTemperatureController::Initialize(plonx::InteractableObject& interactableObject) {
    BehaviourModComponent::Initialize(interactableObject);
    if (BaseComponentsKeeper* keeper = KeeperOf(interactableObject)) {
        if (auto* temperature = keeper->TryToGetFirstComponentOfType<ObjectTemperatureController>(false)) {
            temperature->SetEnabled(false);
        }
    }
}

void FinishLine::Construct(Container& container) {
    BaseObjectComponent::Construct(container);
    container.Fill(_bonusObjectCollectionService);
}

void FinishLine::Start() {
    if (BaseComponentsKeeper* keeper = Keeper().Get()) {
        for (auto* freeze : keeper->GetAllComponentsOfTypeInRoot<IObjectFreezeMovementController>(true)) {
            freeze->ChangeObjectFreezeState(true);
        }
    }
    _destructorZoneTrigger->OnTriggerEntered.Subscribe(this, &FinishLine::OnEntered);
}

// Accepts an object when its catalogue entry is in the list, either as the very same entry or as
// one with the same id. An object whose entry no longer exists is ignored.
void FinishLine::OnEntered(Collider& collider) {
    ObjectController* object = collider.GetNode().GetComponentInParent<ObjectController>();
    if (!object) {
        return;
    }
    const auto entry = object->defaultModelProvider.lock();
    const bool listed = entry && std::ranges::any_of(_destroyableDatas, [&](const auto& data) {
                            return data && (data.get() == entry.get() ||
                                            (data->ObjectData && entry->ObjectIdentificationParams() &&
                                             entry->ObjectIdentificationParams()->Id == data->ObjectData->Id));
                        });
    // An object with several colliders can enter the zone once for each of them; the tracked list
    // makes it count once.
    if (!listed || std::ranges::find(_trackedObjects, Ref(object)) != _trackedObjects.end()) {
        return;
    }
    if (BaseComponentsKeeper* keeper = object->Keeper().Get()) {
        for (auto* particles : keeper->GetAllComponentsOfTypeInRoot<ParticleOnDestroy>(true)) {
            particles->OnDestroyed(nullptr, DeathData{.Reason = DamageType::Eaten});
        }
    }
    // Tracked before it is collected, so an entry raised during the collection already finds it in
    // the list.
    _trackedObjects.emplace_back(object);
    _bonusObjectCollectionService->CollectObject(*object, BonusCollectionType::FinishLine, true);
    Grow();
}

// Enlarges the node and shifts it so that the point under the pivot stays put. From scale 1 to
// 1.25, k is 1.25; with the pivot at x = 2 and the node at x = 0, the node moves to 2 + (0 - 2) *
// 1.25 = -0.5. The two local positions must share a parent, and the x scale, which alone sets k,
// must not be zero.
void FinishLine::Grow() {
    Node& scaled = *_scaledObject;
    const Vec3 before = scaled.LocalScale();
    const Vec3 after = before + Vec3(_eatenSizeBonus);
    scaled.SetLocalScale(after);
    const float k = after.x / before.x;
    const Vec2 p = _pivot->LocalPosition();
    const Vec2 q = scaled.LocalPosition();
    scaled.SetLocalPosition(p + (q - p) * k);
}

void EnvironmentScenario::Construct(Container& container) {
    _container = &container;
    container.Fill(_customSceneManager);
}

void EnvironmentScenario::InitializeInvironment() {
    Randomize();
}

// Waits for the scene to finish loading before it touches any service. The weather and light
// services are resolved only if their flags ask for them, while the grid is disabled in every
// case.
Routine EnvironmentScenario::Randomize() {
    while (_customSceneManager->IsLoading()) {
        co_await NextFrame();
    }
    if (_isRandomWeather) {
        _container->Resolve<EnvironmentConditionsBuilder>().RandomWeather();
    }
    if (_isLightColor || _isLightIntensity) {
        auto& light = _container->Resolve<EnvironmentLocationLightService>();
        if (_isLightColor) {
            const float r = Random::Value();
            const float g = Random::Value();
            const float b = Random::Value();
            light.SetLightColor({r, g, b, 1});
        }
        if (_isLightIntensity) {
            light.SetLightIntensity(Random::Value());
        }
    }
    _container->Resolve<LocationGrid>().Disable();
}

void CowArrow::Start() {
    _renderer2->FlipX = !_renderer1->FlipX;
    CrossFade();
}

// Each round fades from one picture to the next, wrapping at the end: three sprites give the pairs
// 0-1, 1-2 and 2-0. A new round puts the picture that has just faded in on the first renderer at
// full alpha, so the sequence runs on. Unscaled time keeps it going when game time is slowed or
// stopped.
Routine CowArrow::CrossFade() {
    if (_sprites.empty()) {
        co_return;
    }
    const int count = static_cast<int>(_sprites.size());
    while (true) {
        _renderer1->SetSprite(_sprites[_index % count]);
        _renderer2->SetSprite(_sprites[(_index + 1) % count]);
        // The duration must be above zero, because the routine's only wait is inside this loop.
        for (float elapsed = 0; elapsed < _duration; elapsed += Time::UnscaledDelta()) {
            const float t = elapsed / _duration;
            _renderer1->Color.A = 1 - t;
            _renderer2->Color.A = t;
            co_await NextFrame();
        }
        ++_index;
    }
}

void CowArrow::Update() {
    // Maps the sine from -1..1 to 0..1, so the arrow moves only forward from its origin: with a
    // distance of 0.15 it swings between 0 and 0.15. Both renderers get the same offset, which
    // keeps the fading pictures on top of each other.
    const float along =
        std::clamp((std::sin(_changeFireHeightPeriod * static_cast<float>(Time::Now())) + 1) / 2, 0.0f, 1.0f);
    const Vec2 offset = Vec2(1, 0) * _forwardMovingDistance * along;
    _renderer1->GetNode().SetLocalPosition(offset);
    _renderer2->GetNode().SetLocalPosition(offset);
}

void BounceAnimation::Start() {
    // Taken before Update first overwrites the node's scale; it is the end that the pulse returns
    // to.
    _initialScale = GetNode().LocalScale();
}

void BounceAnimation::Update() {
    const float s = std::sin(_period * static_cast<float>(Time::Now()));
    // The clamp holds the target scale for the half of each cycle in which the sine is positive,
    // and the scale dips towards the initial one in the other half: a sine of -0.5 gives the
    // midpoint. The light is not clamped and runs from 0 to 2.
    GetNode().SetLocalScale(glm::mix(_initialScale, _targetScale, std::clamp(1 + s, 0.0f, 1.0f)));
    if (_light2d) {
        _light2d->Intensity = 1 + s;
    }
}

}  // namespace plonx
