/*
 * Runs a saucer level. UfoScenario registers itself as the current scenario, spawns and configures
 * the saucer and puts it under the joystick, while UfoScenarioProgress turns the level's goals,
 * forbidden deaths and time limit into win and lose conditions. When the progress reports the end,
 * the scenario switches the saucer and its ray off. ScenarioDebug stands apart and sets panels by
 * the debug options.
 */
#include "game/scenarios/ufo/ufo_scenario.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "game/common/signals.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/handlers/joystick_function_handler.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/scenarios/props/scenario_props.h"
#include "game/scenarios/scenario_daily_reward_service.h"
#include "game/scenarios/ui/story_mod_gui.h"
#include "game/services/debug/debug_options.h"

namespace plonx {
void UfoScenarioProgress::Construct(Container& container) {
    BaseScenarioProgress::Construct(container);
    container.Fill(_winLoseConditionsService, _conditionCreator, _storyModGUI);
}

// Both lists must be complete before Init, which receives them by move. A collecting goal without
// its own icon shows the image of its object; the death conditions show just the icon they are
// given.
void UfoScenarioProgress::Initialize() {
    std::vector<ConditionPtr> win;
    for (const CollectObjectTrackableConditionSetting& setting : _collectedWinTracableCoditionsSettings) {
        const ConditionPtr condition = _conditionCreator->CreateCondition(setting);
        ShowGoal(*condition, setting.Icon ? setting.Icon : ImageOf(setting.DataContainer.get()), _storyModGUI);
        win.push_back(condition);
    }
    std::vector<ConditionPtr> lose;
    for (const DeathTrackableCoditionSetting& setting : _deathLoseTrackableSettings) {
        const ConditionPtr condition = _conditionCreator->CreateCondition(setting);
        ShowGoal(*condition, setting.Icon, _storyModGUI);
        lose.push_back(condition);
    }
    // Zero means no time limit; a value of 90 adds a condition with a limit of 90.
    if (_timerLoseSecondsConditions != 0) {
        // Last, so that the stars follow the share of the time that is left.
        lose.push_back(
            std::make_shared<PassedTimeTrackableCondition>(1.0f, static_cast<float>(_timerLoseSecondsConditions)));
    }
    _winLoseConditionsService->Init(std::move(win), std::move(lose));
    _winLoseConditionsService->StartTracking();
    _winLoseConditionsService->OnVictory.Subscribe(this, &UfoScenarioProgress::LevelComplete);
    _winLoseConditionsService->OnDefeat.Subscribe(this, &UfoScenarioProgress::LevelLost);
}

void UfoScenarioProgress::OnDestroy() {
    _winLoseConditionsService->StopTracking();
    _winLoseConditionsService->OnVictory.Unsubscribe(*this);
    _winLoseConditionsService->OnDefeat.Unsubscribe(*this);
}

void UfoScenario::Construct(Container& container) {
    container.Fill(_objectsSpawner, _joystickFunctionHandler, _scenarioDeilyRewardService, _interactionManager,
                   _scenarioContainer);
    // Done during injection, before Start; the tutorial waits for this reference before it asks
    // about the laser.
    _scenarioContainer->CurrentScenario = this;
}

void UfoScenario::Awake() {
    // A progress assigned beforehand takes precedence; otherwise the one on this node is used.
    if (!_scenarioProgress) {
        _scenarioProgress = GetNode().GetComponent<UfoScenarioProgress>();
    }
    Ref(_scenarioProgress)->OnLevelEnded.Subscribe(this, &UfoScenario::OnScenarioEnded);
}

void UfoScenario::Start() {
    using enum FunctionBlockersFlags;
    _interactionManager->SetFunctionBlock(BlockMoveTool | BlockRotation | BlockMultiSelect);
    CreateUfo();
    if (_spawner) {
        _spawner->Spawn();
    }
    if (_environmentScenario) {
        _environmentScenario->InitializeInvironment();
    }
}

void UfoScenario::CreateUfo() {
    // Written before the checks below, so the daily reward service gets this level's settings even
    // if no saucer is spawned.
    _scenarioDeilyRewardService->IsLaserUfoAvailable = _isLaserAvailable;
    _scenarioDeilyRewardService->IsMagneticUfoUnlocked = _isMagneticAvailable;
    if (!_ufo) {
        return;
    }
    ObjectController* ufo =
        _objectsSpawner->TryToSpawnById(_ufo->Id, {.Initialize = true, .RegisterInTracker = true, .IsSavable = false});
    if (!ufo) {
        Log::Error("The saucer {} cannot be spawned", _ufo->Id);
        return;
    }
    // A position at the origin counts as unset and leaves the saucer where it was spawned. The
    // test is on the squared length, so 1e-10 stands for a distance of 1e-5: (0.001, 0) gives 1e-6
    // and is applied.
    if (glm::dot(_spawnPosition, _spawnPosition) >= 1e-10f) {
        ufo->GetNode().SetPosition(_spawnPosition);
    }
    BaseComponentsKeeper* keeper = ufo->Keeper().Get();
    if (!keeper) {
        return;
    }
    if (auto* controller = keeper->TryToGetFirstComponentOfTypeInRoot<UfoController>(true)) {
        controller->SetIsCarrierEnabled(_isCarrierEnabled);
        // Remembered for OnScenarioEnded, which does nothing if no controller was found.
        _ufoController = controller;
    }
    // The level starts with the saucer under the joystick.
    if (auto* interactable = ufo->GetNode().GetComponent<InteractableObject>()) {
        _joystickFunctionHandler->HandleFunction(std::make_shared<JoystickFunctionData>(), interactable);
    }
}

void UfoScenario::OnScenarioEnded() {
    if (_ufoController) {
        _ufoController->SetEnabled(false);
        _ufoController->SetCurrentRayType(UfoController::RayType::None);
    }
}

void UfoScenario::OnDestroy() {
    // Cleared only if it still points here: a scenario that has registered itself in the meantime
    // must keep its place.
    if (_scenarioContainer && _scenarioContainer->CurrentScenario.Get() == this) {
        _scenarioContainer->CurrentScenario = nullptr;
    }
}

void ScenarioDebug::Construct(Container& container) {
    container.Fill(_signalBus);
}

// Both panels are optional. Each one present is set to its option's value either way, so a
// disabled option hides a panel that was active.
void ScenarioDebug::Awake() {
    const DebugOptions& options = DebugOptions::Current();
    if (_gameGUI) {
        _gameGUI->SetActive(options.ShowSandboxPanelInScenarios);
    }
    if (_saveLoadPanel) {
        _saveLoadPanel->SetActive(options.ShowSavePanelInScenarios);
    }
}

void ScenarioDebug::Start() {
    if (DebugOptions::Current().ShowSandboxPanelInScenarios) {
        _signalBus->Fire(UiSignals::HideMainGUI{.HidingType = true});
    }
}

}  // namespace plonx
