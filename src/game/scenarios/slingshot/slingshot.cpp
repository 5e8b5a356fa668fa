/*
 * Runs a slingshot level from setup to win or loss. The scenario spawns the slingshot and passes
 * its controller to the progress, which builds the win conditions and starts a coroutine that
 * awaits the reloader. The reloader lines up frozen projectiles, slides the front one to the
 * slingshot's centre, loads it, and waits for the shot and then for the end of the flight before
 * it takes the next. The controller's own coroutine follows the first finger and launches the
 * body. Objects may vanish during a wait, so the coroutines test their references again after
 * resuming.
 */
#include "game/scenarios/slingshot/slingshot.h"

#include <algorithm>
#include <cmath>

#include "engine/injection/container.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/locations/grid/location_grid.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/scenarios/props/scenario_props.h"
#include "game/scenarios/ui/story_mod_gui.h"

namespace plonx {
namespace {

// Angle from the positive x axis, counterclockwise: (0, 1) gives 90. A zero vector gives 0, so a
// projectile held exactly at the centre still gets a valid rotation.
float Degrees(Vec2 direction) {
    return ToDegrees(std::atan2(direction.y, direction.x));
}

/// The first finger, if it is on the screen or was lifted in this frame.
const Touch* Pointer() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Slot == 0) {
            return &touch;
        }
    }
    return nullptr;
}

// Without a main camera the screen position is passed on unconverted.
Vec2 PointerWorldPosition(const Touch& touch) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(touch.Position) : touch.Position;
}

// Null when the provider is gone or is of another type. The result does not own the entry: the
// locked pointer is released on return, so something else must keep the entry alive.
const ObjectDataContainer* EntryOf(const ObjectController& object) {
    return dynamic_cast<const ObjectDataContainer*>(object.defaultModelProvider.lock().get());
}

}  // namespace

void FreezeObject(ObjectController& object, bool frozen) {
    if (BaseComponentsKeeper* keeper = object.Keeper().Get()) {
        for (auto* freeze : keeper->GetAllComponentsOfTypeInRoot<IObjectFreezeMovementController>(true)) {
            freeze->ChangeObjectFreezeState(frozen);
        }
    }
}

// The dots exist only after this has run; until then showing and hiding loop over an empty list
// and do nothing.
void TrajectoryDrawer::Start() {
    for (int i = 0; i < _numOfTrajectoryPoints; ++i) {
        Node& dot = Instantiate(_dotTemplate, GetNode());
        dot.SetActive(false);
        _trajectoryPoints.emplace_back(dot.RequireComponent<SpriteRenderer>());
    }
}

void TrajectoryDrawer::ShowTrajectoryPoints(Vec2 startPosition, Vec2 velocity) {
    const float g = glm::length(Physics::Gravity());
    for (std::size_t i = 0; i < _trajectoryPoints.size(); ++i) {
        // With the default offsets the first dot stands at 0.03 s of flight and the thirtieth at
        // 0.03 + 29 * 0.01 = 0.32 s.
        const float t = _firstTimeOffset + (static_cast<float>(i) * _iterationTimeOffset);
        Node& dot = _trajectoryPoints[i]->GetNode();
        // Only the strength of gravity is used, and it is taken to pull along negative y. For
        // velocity (4, 3), g = 10 and t = 0.1 the dot is offset by (0.4, 0.3 - 0.05) = (0.4,
        // 0.25), and it is turned along the velocity at that moment, (4, 2).
        dot.SetPosition({startPosition.x + (velocity.x * t), startPosition.y + (velocity.y * t) - (0.5f * g * t * t)});
        dot.SetActive(true);
        dot.SetRotation(Degrees({velocity.x, velocity.y - (g * t)}));
    }
}

void TrajectoryDrawer::HideTrajectoryPoints() {
    for (const Ref<SpriteRenderer>& dot : _trajectoryPoints) {
        dot->GetNode().SetActive(false);
    }
}

void SlingshotController::Awake() {
    BaseObjectComponent::Awake();
    // Half the sprite's width less a margin: a width of 4.6 gives 2.3 - 0.3 = 2. The same value
    // bounds both the square that accepts a press and the length of the pull.
    _touchZoneRadius = (_touchZone->Bounds().Size().x * 0.5f) - 0.3f;
    for (const SpecialShootSetting& special : _specialShootSettings) {
        for (const auto& entry : special.ObjectDatas) {
            // Keyed by the entry's address, which stays valid because _specialShootSettings shares
            // ownership of the entries. If an entry is listed twice, the lookup finds the first
            // pair.
            _settingsMap.emplace_back(entry.get(), special.ShootSettings);
        }
    }
    _currentShootSetting = _defaultShootSettings;
}

Vec2 SlingshotController::CenterPosition() const {
    return _center->Position();
}

// The rubbers collapse on each update, so Pull has to set their stretched points again in each
// frame of the pull.
void SlingshotController::Update() {
    ResetRubbers();
}

void SlingshotController::ResetRubbers() {
    for (const Ref<LineRenderer>& rubber : _rubbers) {
        const Vec2 rest = rubber->GetNode().Position();
        // Two equal points leave the line with no length while nothing is pulled.
        rubber->Points = {rest, rest};
    }
}

// The result is used as a velocity, without regard to mass. It points from the projectile to the
// centre, against the pull: pulled to (-2, -1) from the centre with a multiplier of 5, it is (10,
// 5).
Vec2 SlingshotController::GetForceFrom(Vec2 from, Vec2 to) const {
    return (to - from) * _currentShootSetting.ForceMultiplayer;
}

// Tests a square, not a circle. With a radius of 2 a press at offset (1.9, 1.9) counts although it
// is about 2.7 away; Pull then shortens the pull to 2.
bool SlingshotController::CheckRangeRubber(Vec2 pointer) const {
    const Vec2 offset = pointer - CenterPosition();
    return std::abs(offset.x) <= _touchZoneRadius && std::abs(offset.y) <= _touchZoneRadius;
}

void SlingshotController::UpdateCurrentShootSetting(ObjectController& objectController) {
    const ObjectDataContainer* entry = EntryOf(objectController);
    const auto found =
        std::ranges::find(_settingsMap, entry, &std::pair<const ObjectDataContainer*, ShootSettings>::first);
    // Falls back to the defaults for an object without an entry or without special settings, so
    // that nothing carries over from the previous projectile.
    _currentShootSetting = entry && found != _settingsMap.end() ? found->second : _defaultShootSettings;
}

// The settings must be chosen before Shoot starts, since Pull reads the multiplier and the
// trajectory drawer from them. Shoot is not awaited: this returns while the projectile is still
// waiting for the finger.
void SlingshotController::LoadProjectile(ObjectController& objectController) {
    UpdateCurrentShootSetting(objectController);
    if (auto* balancer = objectController.GetNode().GetComponentInChildren<RagdollBalancerController>()) {
        balancer->SetBalanceForce(100);
    }
    ProjectTile = {objectController.GetNode().GetComponentInChildren<Body>(), objectController};
    Shoot();
}

Routine SlingshotController::Shoot() {
    co_await Pull();
    // Pull returns both after a valid release and when the body is lost, so the body is fetched
    // again to tell the two apart. A lost body ends the shot without the event.
    Body* body = ProjectTile.RigidBody.Get();
    if (!body) {
        co_return;
    }
    // Pull left the body kinematic with zero velocity. It has to be dynamic again for gravity to
    // bend its flight, and the sum below then equals the launch velocity alone.
    body->SetType(BodyType::Dynamic);
    body->SetVelocity(body->Velocity() + GetForceFrom(body->GetNode().Position(), CenterPosition()));
    body->WakeUp();
    // Fired after the launch, because the reloader starts to watch the flight on this event.
    Shooted.Fire();
}

// Each pass of the outer loop is one attempt: rest in the centre, wait for a press, follow the
// finger. A release too near the centre starts another pass; a long enough one, or the loss of the
// body, returns.
Task<> SlingshotController::Pull() {
    // Read afresh at each use, as the drawer is optional and may disappear between frames.
    const auto drawer = [this] { return _currentShootSetting.TrajectoryDrawer.Get(); };
    while (true) {
        // At rest in the centre, until the first finger lands in the zone.
        Body* body = ProjectTile.RigidBody.Get();
        if (!body) {
            co_return;
        }
        // Kinematic, so that gravity does not pull the waiting projectile off the centre.
        body->SetType(BodyType::Kinematic);
        body->SetAngularVelocity(0);
        body->SetVelocity({0, 0});
        body->GetNode().SetRotation(0);
        body->GetNode().SetPosition(CenterPosition());
        // The preview's formula has no drag term, so drag would bend the flight away from the
        // dots.
        body->SetDrag(0);
        if (TrajectoryDrawer* dots = drawer()) {
            dots->HideTrajectoryPoints();
        }
        while (true) {
            const Touch* touch = Pointer();
            // Only a touch that begins in the zone takes the projectile; a finger that slides in
            // from outside does not.
            if (touch && touch->Phase == TouchPhase::Began && CheckRangeRubber(PointerWorldPosition(*touch))) {
                break;
            }
            co_await NextFrame();
            if (!ProjectTile.RigidBody) {
                co_return;
            }
        }
        // Pulled while the finger stays down, never farther than the zone's radius.
        while (true) {
            const Touch* touch = Pointer();
            body = ProjectTile.RigidBody.Get();
            if (!body) {
                co_return;
            }
            if (!touch || !touch->InContact()) {
                break;
            }
            Vec2 pull = PointerWorldPosition(*touch) - CenterPosition();
            // Keeps the direction and shortens the length: with a radius of 2, a pull of (3, 4)
            // has length 5 and becomes (1.2, 1.6). This also caps the launch speed at the radius
            // times the multiplier.
            if (glm::length(pull) > _touchZoneRadius) {
                pull = glm::normalize(pull) * _touchZoneRadius;
            }
            Node& node = body->GetNode();
            node.SetPosition(CenterPosition() + pull);
            const Vec2 force = GetForceFrom(node.Position(), CenterPosition());
            body->SetType(BodyType::Kinematic);
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
            // Faces the launch direction, which is opposite to the pull.
            node.SetRotation(Degrees(force));
            for (const Ref<LineRenderer>& rubber : _rubbers) {
                rubber->Points = {rubber->GetNode().Position(), node.Position()};
            }
            if (TrajectoryDrawer* dots = drawer()) {
                dots->ShowTrajectoryPoints(node.Position(), force / _currentShootSetting.TrajectoryVelocityMultiplayer);
            }
            co_await NextFrame();
        }
        ResetRubbers();
        if (TrajectoryDrawer* dots = drawer()) {
            dots->HideTrajectoryPoints();
        }
        // Measures from where the projectile was last held, not from where the finger was lifted.
        // With the default threshold of 0.7, a pull of 0.5 goes back to the centre and one of 0.8
        // launches.
        if (glm::distance(body->GetNode().Position(), CenterPosition()) >= _minDistanceShootTreashold) {
            co_return;
        }
        co_await NextFrame();
    }
}

void SlingshotReloader::Construct(Container& container) {
    container.Fill(_objectsSpawner);
}

// An entry matches by address or by equal Id, so another copy of the same catalogue entry is
// accepted too. The first matching group wins, and an unlisted projectile gets 0.
float SlingshotReloader::HeightOffsetOf(const ObjectController& projectile) const {
    const ObjectDataContainer* entry = EntryOf(projectile);
    for (const SpawnSettings& settings : _spawnSettings) {
        for (const auto& listed : settings.Containers) {
            if (listed.get() == entry || (entry && listed && listed->Id == entry->Id)) {
                return settings.HeightOffset;
            }
        }
    }
    return 0;
}

void SlingshotReloader::SpawnAllItems(const std::vector<std::shared_ptr<ObjectDataContainer>>& projectiles) {
    for (std::size_t i = 0; i < projectiles.size(); ++i) {
        ObjectController* projectile =
            projectiles[i]
                ? _objectsSpawner->TryToSpawnById(projectiles[i]->Id,
                                                  {.Initialize = true, .RegisterInTracker = true, .IsSavable = false})
                : nullptr;
        // The first empty entry or failed spawn ends the row; later projectiles are not spawned.
        if (!projectile) {
            break;
        }
        Node& node = projectile->GetNode();
        // Each projectile stands one unit further left: index 2 with a height offset of 0.5 waits
        // at (-2, 0.5) from the parent. As children of that parent, they all advance when
        // ReloadAnimation moves it.
        node.SetPosition(_spawnParent->Position() + Vec2(-static_cast<float>(i), HeightOffsetOf(*projectile)));
        node.SetParent(_spawnParent.Get());
        _objectControllers.emplace_back(projectile);
        FreezeObject(*projectile, true);
    }
}

// Both parameters are taken by value, so the coroutine keeps its own copies across its waits,
// whatever happens to the caller's.
Task<> SlingshotReloader::Spawning(Ref<SlingshotController> slingshot,
                                   std::vector<std::shared_ptr<ObjectDataContainer>> projectiles) {
    _slingshot = slingshot;
    SpawnAllItems(projectiles);
    co_await Seconds(1);
    while (!_objectControllers.empty()) {
        const Ref<ObjectController> projectile = _objectControllers.front();
        _objectControllers.pop_front();
        // One that is gone before its turn, by a blast or a fire, ends its turn as a flight does.
        if (projectile) {
            FreezeObject(*projectile, false);
            co_await ReloadAnimation(projectile);
        }
        if (projectile && _slingshot) {
            bool shot = false;
            // Declared after the flag, so it is destroyed before the flag that the callback writes
            // to.
            const Object listener;
            _slingshot->Shooted.Subscribe(listener, [&shot] { shot = true; });
            // The loss of the projectile or of the slingshot also ends the wait, since no shot
            // would come then.
            while (!shot && projectile && _slingshot) {
                co_await NextFrame();
            }
        }
        co_await WaitForFlying(projectile);
    }
    co_await Seconds(1);
}

// Moves the front projectile to the slingshot while the rest of the row advances by
// _spawnDistance. With the default of 1, equal to the spacing of the row, the next projectile ends
// up where this one stood.
Task<> SlingshotReloader::ReloadAnimation(Ref<ObjectController> projectile) {
    constexpr float Duration = 0.5f;
    const Vec2 p0 = _spawnParent->Position();
    const Vec2 p1 = p0 + Vec2(_spawnDistance, 0);
    const Vec2 q0 = projectile->GetNode().Position();
    // Detached before the parent starts to move, so that the row's shift does not carry it along.
    projectile->GetNode().SetParent(nullptr);
    const double start = Time::UnscaledNow();
    // The extra frame time lets a last step run with t clamped to 1: at 0.51 s the ratio 1.02
    // becomes 1. The parent is not placed again after the loop, so without that step the row could
    // stop short.
    while (Time::UnscaledNow() < start + Duration + Time::Delta()) {
        if (!projectile || !_slingshot) {
            co_return;
        }
        const float t = std::clamp(static_cast<float>((Time::UnscaledNow() - start) / Duration), 0.0f, 1.0f);
        _spawnParent->SetPosition(glm::mix(p0, p1, t));
        projectile->GetNode().SetPosition(glm::mix(q0, _slingshot->CenterPosition(), t));
        co_await NextFrame();
    }
    if (!projectile || !_slingshot) {
        co_return;
    }
    projectile->GetNode().SetPosition(_slingshot->CenterPosition());
    // Loaded only on arrival, because Pull puts the body at the centre as soon as it starts.
    _slingshot->LoadProjectile(*projectile);
}

// A flight ends when the object is gone, its ragdoll is dead, it has almost stopped, or its time
// is up. The closing wait applies in each case, also for a projectile that was already null.
Task<> SlingshotReloader::WaitForFlying(Ref<ObjectController> projectile) {
    const Ref<Body> body = projectile ? projectile->GetNode().GetComponentInChildren<Body>() : nullptr;
    Vec2 last = body ? body->GetNode().Position() : Vec2{};
    const Ref<RagdollController> ragdoll =
        projectile ? projectile->GetNode().GetComponentInParent<RagdollController>() : nullptr;
    const double start = Time::Now();
    while (projectile) {
        co_await Seconds(_checkIntervalTime);
        if (!projectile || !body) {
            Log::Info("SlingshotReloader.Break cose object destroyed");
            break;
        }
        if (ragdoll && ragdoll->IsDead()) {
            Log::Info("SlingshotReloader.Break cose ragdollDead ");
            break;
        }
        const Vec2 now = body->GetNode().Position();
        const Vec2 moved = now - last;
        last = now;
        // Compares squared lengths, so the default 0.2 means a move of about 0.45 units between
        // two checks.
        if (glm::dot(moved, moved) <= _distanceToIdle) {
            Log::Info("SlingshotReloader.Break pose stays same ");
            break;
        }
        // Tested only once per interval: with checks every 0.3 s and a limit of 5 s, the flight is
        // cut off at about 5.1 s.
        if (Time::Now() - start >= _maxFlyingTime) {
            Log::Info("SlingshotReloader.Break out of time ");
            break;
        }
    }
    co_await Seconds(_afterLandWaitTime);
}

void SlingshotScenarioProgress::Construct(Container& container) {
    BaseScenarioProgress::Construct(container);
    container.Fill(_conditionCreator, _winLoseConditionsService, _storyModGUI);
}

void SlingshotScenarioProgress::Initialize(SlingshotController& slingshot) {
    _slingshot = slingshot;
    std::vector<ConditionPtr> win;
    for (const CollectObjectTrackableConditionSetting& setting : _collectedWinTracableCoditionsSettings) {
        const ConditionPtr condition = _conditionCreator->CreateCondition(setting);
        ShowGoal(*condition, setting.Icon ? setting.Icon : ImageOf(setting.DataContainer.get()), _storyModGUI);
        win.push_back(condition);
    }
    for (const DeathTrackableCoditionSetting& setting : _deathWinTrackableSettings) {
        const ConditionPtr condition = _conditionCreator->CreateCondition(setting);
        ShowGoal(*condition, ImageOf(setting.DataContainer.get()), _storyModGUI);
        win.push_back(condition);
    }
    // No lose conditions are passed; the loss for spent projectiles comes from ShootingProcess.
    _winLoseConditionsService->Init(std::move(win), {});
    _winLoseConditionsService->StartTracking();
    _winLoseConditionsService->OnVictory.Subscribe(this, &SlingshotScenarioProgress::OnLevelCompleteWithDelay);
    _winLoseConditionsService->OnDefeat.Subscribe(this, &SlingshotScenarioProgress::LevelLost);
    ShootingProcess();
}

// The flag is raised at once and the level completes a second later. If the goals are met 4.5 s
// into the final 5 s wait, ShootingProcess sees the flag at 5 s and the win follows at 5.5 s.
void SlingshotScenarioProgress::OnLevelCompleteWithDelay(float coefficient) {
    _isVictoryRaised = true;
    CompleteLater(coefficient);
}

Routine SlingshotScenarioProgress::CompleteLater(float coefficient) {
    co_await Seconds(1);
    LevelComplete(coefficient);
}

Routine SlingshotScenarioProgress::ShootingProcess() {
    // Spawning itself ends with a one-second wait, so goals have about 6 s after the last flight
    // to be met.
    co_await _slingshotReloader->Spawning(_slingshot, _projectiles);
    co_await Seconds(_dealyLevelLost);
    // Goals met in the last moments win a second later: they must not lose in between.
    if (!_isVictoryRaised) {
        LevelLost(nullptr);
    }
}

void SlingshotScenarioProgress::OnDestroy() {
    _winLoseConditionsService->StopTracking();
    _winLoseConditionsService->OnVictory.Unsubscribe(*this);
    _winLoseConditionsService->OnDefeat.Unsubscribe(*this);
}

void SlingshotScenario::Construct(Container& container) {
    // Kept for Start, which looks up the location grid there as an optional service.
    _container = &container;
    container.Fill(_interactionManager, _objectsSpawner);
}

void SlingshotScenario::Start() {
    using enum FunctionBlockersFlags;
    _interactionManager->SetFunctionBlock(BlockMoveTool | BlockRotation | BlockMultiSelect);
    ObjectController* slingshot =
        _slingshot ? _objectsSpawner->TryToSpawnById(
                         _slingshot->Id, {.Initialize = true, .RegisterInTracker = true, .IsSavable = false})
                   : nullptr;
    if (!slingshot) {
        Log::Error("The slingshot of this level cannot be spawned");
    } else {
        slingshot->GetNode().SetPosition(_spawnPosition->Position());
        FreezeObject(*slingshot, true);
        BaseComponentsKeeper* keeper = slingshot->Keeper().Get();
        if (auto* controller =
                keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<SlingshotController>(true) : nullptr) {
            // Only a slingshot with a controller starts the progress, and with it the conditions
            // and the projectiles. The props and the grid below are handled in either case.
            _slingshotScenarioProgress->Initialize(*controller);
        }
    }
    if (_spawner) {
        _spawner->Spawn();
    }
    if (auto* grid = _container->TryResolve<LocationGrid>()) {
        grid->Disable();
    }
}

}  // namespace plonx
