#pragma once

#include <memory>
#include <vector>

#include "game/scenarios/conditions/trackable_conditions.h"
#include "game/scenarios/progress/base_scenario_progress.h"
#include "game/scenarios/scenario.h"

namespace engine {
class SignalBus;
}  // namespace engine

namespace plonx {

class EnvironmentScenario;
class InteractionMergeManager;
class JoystickFunctionHandler;
class ObjectDataContainer;
class ObjectsSpawner;
class ScenarioDailyRewardService;
class StoryModGUI;
class UfoController;
class UfoModSpawner;
class UfoScenario;

/// Names the saucer scenario of the loaded level, if there is one.
class UfoScenarioContainer {
public:
    Ref<UfoScenario> CurrentScenario;
};

/// Turns a saucer level's goals into conditions, shows them on the HUD, and hands the outcome to the level's progress.
class UfoScenarioProgress final : public BaseScenarioProgress {
public:
    /// Objects that must not die; each needs an icon.
    std::vector<DeathTrackableCoditionSetting> _deathLoseTrackableSettings;
    /// Objects to collect.
    std::vector<CollectObjectTrackableConditionSetting> _collectedWinTracableCoditionsSettings;
    /// The time limit in seconds; 0 is none.
    int _timerLoseSecondsConditions = 0;

    void Initialize();

private:
    void Construct(Container& container) override;
    void OnStart() override { Initialize(); }
    void OnDestroy() override;

    WinLoseConditionsTrackingService* _winLoseConditionsService = nullptr;
    ConditionCreator* _conditionCreator = nullptr;
    StoryModGUI* _storyModGUI = nullptr;
};

/// Sets a saucer level up: blocks moving and turning objects, puts in the saucer under the joystick, runs the spawn
/// points and the weather; and grounds the saucer once the level has ended.
class UfoScenario final : public Scenario {
public:
    Ref<UfoModSpawner> _spawner;
    Ref<EnvironmentScenario> _environmentScenario;
    /// The progress on this node when not set.
    Ref<UfoScenarioProgress> _scenarioProgress;
    std::shared_ptr<ObjectDataContainer> _ufo;
    /// (0, 0) leaves the saucer where its template puts it.
    Vec2 _spawnPosition{0, 0};
    bool _isLaserAvailable = true;
    bool _isMagneticAvailable = true;
    bool _isCarrierEnabled = false;

    plonx::ScenarioType ScenarioType() const override { return plonx::ScenarioType::Cow; }
    /// Both rays are needed for the laser hint.
    bool CheckUfoLaserAvailable() const { return _isLaserAvailable && _isMagneticAvailable; }
    UfoController* Ufo() const { return _ufoController.Get(); }

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CreateUfo();
    void OnScenarioEnded();

    ObjectsSpawner* _objectsSpawner = nullptr;
    JoystickFunctionHandler* _joystickFunctionHandler = nullptr;
    ScenarioDailyRewardService* _scenarioDeilyRewardService = nullptr;
    InteractionMergeManager* _interactionManager = nullptr;
    UfoScenarioContainer* _scenarioContainer = nullptr;
    Ref<UfoController> _ufoController;
};

/// Hides the sandbox HUD and the save panel in scenario levels, unless the debug options show them.
class ScenarioDebug final : public Component {
public:
    Ref<Node> _gameGUI;
    Ref<Node> _saveLoadPanel;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;

    SignalBus* _signalBus = nullptr;
};

/// Old authored goals of the saucer levels, kept so that such data still loads. Nothing reads it.
struct ContainerUfoPreset {
    std::shared_ptr<ObjectDataContainer> _targetCharacter;
    int _goalCount = 0;
    SpritePtr _goalSprite;
};

struct UfoScenarioPresets {
    std::vector<ContainerUfoPreset> UfoPresets;
};

}  // namespace plonx
