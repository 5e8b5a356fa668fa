#pragma once

#include <string>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"

namespace plonx {

class AbstractTrackableCondition;
class AdsService;
class ObjectDataContainer;
class StoryModGUI;
class ISceneSwitcher;
class ScenarioLoader;
class ScenarioProgressService;
class ScenariosDataProvider;
class SkipItProvider;
class UIStoryModFactory;

/// Runs one scenario level from its start to its end. A win records the level, turns the victory coefficient into
/// stars and a score and shows the win popup, or, for the last open level of its kind, the reward popup that leads back
/// to the scenario picker. A loss shows the lose popup. The first of the two ends the level.
class BaseScenarioProgress : public Component {
public:
    static constexpr std::string_view TOTAL_SCORE = "TotalScore";
    static constexpr int _maxStars = 3;
    static constexpr int _maxScore = 90000;
    /// Between the reward's claim and the picker, in seconds of game time.
    static constexpr float RewardExitDelay = 1.5f;

    std::string CurrentLevelId;
    plonx::ScenarioType ScenarioType = plonx::ScenarioType::None;
    /// Raised once, by the first win or loss.
    Event<> OnLevelEnded;

    /// Set while the location is built. A level in no current slot has the kind None.
    void InitializeData(std::string currentLevelId);

    void LevelComplete(float coefficient);
    void LevelLost(AbstractTrackableCondition* lostCondition);
    void LoadNextLevel();
    void LoadCurrentLevel();

    void DebugLevelComplete() { LevelComplete(1); }
    void LevelLostDebug() { LevelLost(nullptr); }
    void DebugEndScenario();
    void ShowScenarioEndedPopup();

    bool IsLevelEnded() const { return _isLevelEnded; }

protected:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override { OnStart(); }
    /// Runs before the first frame; a kind that does its own start replaces it.
    virtual void OnStart();
    /// Shows the goal on the HUD under its icon now and at each change of its count.
    void ShowGoal(AbstractTrackableCondition& condition, const SpritePtr& icon, StoryModGUI* gui);
    /// The picture of a catalogue entry, for a goal without an icon of its own.
    static SpritePtr ImageOf(const ObjectDataContainer* entry);

    ScenariosDataProvider* _scenariosDataProvider = nullptr;
    ScenarioProgressService* _scenarioProgressService = nullptr;

private:
    void ShowWinPopup(float coefficient, const std::string& levelName);
    Routine ClaimReward(int prize);

    ISceneSwitcher* _customSceneManager = nullptr;
    UIStoryModFactory* _storyModFactory = nullptr;
    ScenarioLoader* _scenarioLoader = nullptr;
    AdsService* _adsService = nullptr;
    SkipItProvider* _skipItProvider = nullptr;
    bool _isLevelEnded = false;
    int _startedPlayTime = 0;
    /// The name the level was loaded with, shown when its slot has left the rotation by the win.
    std::string _loadedLevelName;
};

}  // namespace plonx
