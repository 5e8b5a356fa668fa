#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/objects/components/base_object_component.h"
#include "game/scenarios/conditions/trackable_conditions.h"
#include "game/scenarios/progress/base_scenario_progress.h"
#include "game/scenarios/scenario.h"

namespace engine {
class Body;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

class InteractionMergeManager;
class ObjectController;
class ObjectDataContainer;
class ObjectsSpawner;
class StoryModGUI;
class UfoModSpawner;

/// Draws the flight that a launch would take as a row of dots, made once and then only moved.
class TrajectoryDrawer final : public Component {
public:
    TemplatePtr _dotTemplate;
    int _numOfTrajectoryPoints = 30;
    float _firstTimeOffset = 0.03f;
    float _iterationTimeOffset = 0.01f;

    void ShowTrajectoryPoints(Vec2 startPosition, Vec2 velocity);
    void HideTrajectoryPoints();
    const std::vector<Ref<SpriteRenderer>>& Points() const { return _trajectoryPoints; }

private:
    void Start() override;

    std::vector<Ref<SpriteRenderer>> _trajectoryPoints;
};

struct ShootSettings {
    /// Launch speed for each unit of pull.
    float ForceMultiplayer = 1;
    Ref<plonx::TrajectoryDrawer> TrajectoryDrawer;
    /// The preview's velocity is the launch's divided by this; never 0.
    float TrajectoryVelocityMultiplayer = 0;
};

struct SpecialShootSetting {
    plonx::ShootSettings ShootSettings;
    std::vector<std::shared_ptr<ObjectDataContainer>> ObjectDatas;
};

struct ProjecttileData {
    Ref<Body> RigidBody;
    Ref<plonx::ObjectController> ObjectController;
};

/// A slingshot: a projectile pulled back from the centre by the first finger flies through the centre, as fast as it
/// was pulled far.
class SlingshotController final : public BaseObjectComponent {
public:
    ShootSettings _defaultShootSettings;
    std::vector<SpecialShootSetting> _specialShootSettings;
    Ref<Node> _center;
    /// Its width sets the square in which a press takes the projectile.
    Ref<SpriteRenderer> _touchZone;
    std::vector<Ref<LineRenderer>> _rubbers;
    float _minDistanceShootTreashold = 0.7f;

    ProjecttileData ProjectTile;
    Event<> Shooted;

    void LoadProjectile(ObjectController& objectController);
    Vec2 CenterPosition() const;
    float TouchZoneRadius() const { return _touchZoneRadius; }

private:
    void Awake() override;
    void Update() override;
    Routine Shoot();
    Task<> Pull();
    bool CheckRangeRubber(Vec2 pointer) const;
    void ResetRubbers();
    Vec2 GetForceFrom(Vec2 from, Vec2 to) const;
    void UpdateCurrentShootSetting(ObjectController& objectController);

    ShootSettings _currentShootSetting;
    float _touchZoneRadius = 0;
    std::vector<std::pair<const ObjectDataContainer*, ShootSettings>> _settingsMap;
};

/// The height at which projectiles of some kinds wait in the row.
struct SpawnSettings {
    float HeightOffset = 0;
    std::vector<std::shared_ptr<ObjectDataContainer>> Containers;
};

/// Lays a level's projectiles out in a row and feeds them to the slingshot one at a time.
class SlingshotReloader final : public Component {
public:
    float _afterLandWaitTime = 0.3f;
    float _checkIntervalTime = 0.3f;
    float _distanceToIdle = 0.2f;
    float _maxFlyingTime = 5;
    float _spawnDistance = 1;
    Ref<Node> _spawnParent;
    std::vector<SpawnSettings> _spawnSettings;

    /// Ends after the last flight.
    Task<> Spawning(Ref<SlingshotController> slingshot, std::vector<std::shared_ptr<ObjectDataContainer>> projectiles);
    std::size_t Waiting() const { return _objectControllers.size(); }

private:
    void Construct(Container& container) override;
    void SpawnAllItems(const std::vector<std::shared_ptr<ObjectDataContainer>>& projectiles);
    Task<> ReloadAnimation(Ref<ObjectController> projectile);
    Task<> WaitForFlying(Ref<ObjectController> projectile);
    float HeightOffsetOf(const ObjectController& projectile) const;

    ObjectsSpawner* _objectsSpawner = nullptr;
    Ref<SlingshotController> _slingshot;
    std::deque<Ref<ObjectController>> _objectControllers;
};

/// Turns a slingshot level's goals into win conditions, wins a second after they are met, and loses once the
/// projectiles are spent with goals still open.
class SlingshotScenarioProgress final : public BaseScenarioProgress {
public:
    static constexpr float _dealyLevelLost = 5;

    std::vector<CollectObjectTrackableConditionSetting> _collectedWinTracableCoditionsSettings;
    /// Objects that must be destroyed.
    std::vector<DeathTrackableCoditionSetting> _deathWinTrackableSettings;
    /// In shooting order.
    std::vector<std::shared_ptr<ObjectDataContainer>> _projectiles;
    Ref<SlingshotReloader> _slingshotReloader;

    void Initialize(SlingshotController& slingshot);

private:
    void Construct(Container& container) override;
    void OnDestroy() override;
    void OnLevelCompleteWithDelay(float coefficient);
    Routine CompleteLater(float coefficient);
    Routine ShootingProcess();

    ConditionCreator* _conditionCreator = nullptr;
    WinLoseConditionsTrackingService* _winLoseConditionsService = nullptr;
    StoryModGUI* _storyModGUI = nullptr;
    Ref<SlingshotController> _slingshot;
    bool _isVictoryRaised = false;
};

/// Sets a slingshot level up: blocks moving and turning objects, puts in the slingshot and the level's props, and
/// starts the level's progress.
class SlingshotScenario final : public Scenario {
public:
    std::shared_ptr<ObjectDataContainer> _slingshot;
    Ref<Node> _spawnPosition;
    Ref<SlingshotScenarioProgress> _slingshotScenarioProgress;
    Ref<UfoModSpawner> _spawner;

    plonx::ScenarioType ScenarioType() const override { return plonx::ScenarioType::Slingshot; }

private:
    void Construct(Container& container) override;
    void Start() override;

    Container* _container = nullptr;
    InteractionMergeManager* _interactionManager = nullptr;
    ObjectsSpawner* _objectsSpawner = nullptr;
};

/// Freezes or frees every part of the object that can hold it still.
void FreezeObject(ObjectController& object, bool frozen);

}  // namespace plonx
