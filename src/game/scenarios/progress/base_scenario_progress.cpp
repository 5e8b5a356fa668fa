/*
 * Carries a level from its start through a win or a loss to the popup that leads onward.
 * InitializeData has to run first, because analytics, saving and loading all use the level id and
 * kind it sets. LevelComplete and LevelLost share one flag, so whichever comes first decides the
 * outcome and later calls return at once. The popups' buttons call back into this component to
 * load a level or pay the reward.
 */
#include "game/scenarios/progress/base_scenario_progress.h"

#include <cmath>

#include "engine/injection/container.h"
#include "engine/storage/preferences.h"
#include "game/ads/service/ads_service.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/common/scene_switcher.h"
#include "game/input_ui/menus/window_type.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/objects/catalogue/object_data.h"
#include "game/scenarios/conditions/trackable_conditions.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/progress/scenario_progress_service.h"
#include "game/scenarios/ui/result_popups.h"
#include "game/scenarios/ui/story_mod_gui.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

/// Whole seconds since the start of the program, halves to even.
int PlaySeconds() {
    // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives
    // 4. A play time is the difference of two rounded readings: from 10.4 to 12.6 it is 13 - 10 =
    // 3 seconds.
    return static_cast<int>(std::nearbyint(static_cast<float>(Time::UnscaledNow())));
}

}  // namespace

void BaseScenarioProgress::Construct(Container& container) {
    container.Fill(_customSceneManager, _scenariosDataProvider, _scenarioProgressService, _storyModFactory,
                   _scenarioLoader, _adsService, _skipItProvider);
}

void BaseScenarioProgress::Awake() {
    _startedPlayTime = PlaySeconds();
}

void BaseScenarioProgress::InitializeData(std::string currentLevelId) {
    CurrentLevelId = std::move(currentLevelId);
    // The kind must be found before the level, as the lookup below searches by both. A level that
    // is not found leaves the loaded name empty.
    ScenarioType = _scenariosDataProvider->GetScenarioType(CurrentLevelId);
    if (const auto level = _scenariosDataProvider->GetConcreteScenarioData(CurrentLevelId, ScenarioType)) {
        _loadedLevelName = level->ScenarioLocationData->ScenarioName;
    }
}

void BaseScenarioProgress::ShowGoal(AbstractTrackableCondition& condition, const SpritePtr& icon, StoryModGUI* gui) {
    // The lambda keeps a reference to the HUD and tests it at each call, so a change after the HUD
    // is gone, or a null gui, does nothing. The cast to int cuts any fraction off the counts.
    const auto push = [gui = Ref(gui), icon](AbstractTrackableCondition& goal) {
        if (gui) {
            gui->UpdateProgress(icon, static_cast<int>(goal.CurrentTrackedValue()),
                                static_cast<int>(goal.TargetTrackedValue()));
        }
    };
    push(condition);
    condition.OnProgressChanged.Subscribe(this, push);
}

// The entry's own picture wins over that of its object data. The result is null when neither
// exists.
SpritePtr BaseScenarioProgress::ImageOf(const ObjectDataContainer* entry) {
    if (!entry) {
        return nullptr;
    }
    return entry->Image ? entry->Image : (entry->ObjectData ? entry->ObjectData->Image : nullptr);
}

void BaseScenarioProgress::OnStart() {
    AnalyticsManager::LogScenarioLevelStarted(ScenarioType, CurrentLevelId);
}

void BaseScenarioProgress::LevelComplete(float coefficient) {
    if (_isLevelEnded) {
        return;
    }
    AnalyticsManager::LogScenarioLevelWin(ScenarioType, CurrentLevelId, PlaySeconds() - _startedPlayTime);
    // The flag is set before the event fires, so a listener that reports another win or loss from
    // inside it is turned away.
    _isLevelEnded = true;
    OnLevelEnded.Fire();

    // The level is looked up before the finish is registered. Should it be missing, the popup
    // falls back on the name kept by InitializeData.
    const auto level = _scenariosDataProvider->GetConcreteScenarioData(CurrentLevelId, ScenarioType);
    // The finish has to be registered before the question below, which also reads this level's
    // record. Asked first, it would still find the last open level unfinished and show the win
    // popup instead of the reward.
    LogFailure(this, _scenarioProgressService->RegisterLevelFinish(ScenarioType, CurrentLevelId));
    if (_scenarioProgressService->IsScenarioFinished(ScenarioType)) {
        ShowScenarioEndedPopup();
    } else {
        ShowWinPopup(coefficient, level ? level->ScenarioLocationData->ScenarioName : _loadedLevelName);
    }
}

void BaseScenarioProgress::ShowWinPopup(float coefficient, const std::string& levelName) {
    WinPopup& popup = _storyModFactory->CreateWinPopup();
    popup.Init(*_adsService);
    const int total = Preferences::GetInt(TOTAL_SCORE);
    popup.OpenPanel();
    // Casting drops the fraction: a coefficient of 0.5 gives 1.5, so 1 star, and a score of 45000.
    // A stored total of 100000 then becomes 145000. With 0.99 there are still only 2 stars.
    popup.SetStars(static_cast<int>(coefficient * static_cast<float>(_maxStars)));
    popup.SetLevelName(levelName);
    const float levelScore = coefficient * static_cast<float>(_maxScore);
    popup.SetLevelScore(static_cast<int>(levelScore));
    const int newTotal = static_cast<int>(static_cast<float>(total) + levelScore);
    popup.SetTotalScore(newTotal);
    // The callbacks hold a reference and test it, because the popup may be pressed after this
    // component is gone.
    popup.SetNextButtonCallback([self = Ref(this)] {
        if (self) {
            self->LoadNextLevel();
        }
    });
    popup.SetRestartButtonCallback([self = Ref(this)] {
        if (self) {
            self->LoadCurrentLevel();
        }
    });
    Preferences::SetInt(TOTAL_SCORE, newTotal);
}

void BaseScenarioProgress::ShowScenarioEndedPopup() {
    ScenarioRewardPopup& popup = _storyModFactory->CreateScenarioEndedPopup();
    const int prize = _scenariosDataProvider->GetScenarioReward(ScenarioType);
    popup.Initialize(prize);
    popup.OpenPanel();
    // The prize is captured by value, so the amount paid is the one the popup showed, even if the
    // rotation has moved on by then.
    popup.SetCloseButtonCallback([self = Ref(this), prize] {
        if (self) {
            self->ClaimReward(prize);
        }
    });
}

Routine BaseScenarioProgress::ClaimReward(int prize) {
    // The prize is credited before the wait, so the payment does not depend on the delay or the
    // scene change completing.
    _skipItProvider->AddSkipIt(prize);
    co_await Seconds(RewardExitDelay);
    co_await _customSceneManager->ExitToMainMenu(WindowType::PickScenarioWindow);
}

// The condition that was lost is not used, which is why the debug call can pass null. A loss
// changes no saved progress.
void BaseScenarioProgress::LevelLost(AbstractTrackableCondition*) {
    if (_isLevelEnded) {
        return;
    }
    AnalyticsManager::LogScenarioLevelLose(ScenarioType, CurrentLevelId);
    _isLevelEnded = true;
    OnLevelEnded.Fire();
    LosePopup& popup = _storyModFactory->CreateLosePopup();
    popup.OpenPanel();
    popup.SetRestartButtonCallback([self = Ref(this)] {
        if (self) {
            self->LoadCurrentLevel();
        }
    });
}

void BaseScenarioProgress::LoadNextLevel() {
    _adsService->CallInterstitial();
    LogFailure(RunOwner(), _scenarioLoader->LoadNextScenarioLevel(ScenarioType));
}

void BaseScenarioProgress::LoadCurrentLevel() {
    _adsService->CallInterstitial();
    // The level is fetched anew at each restart. If the provider no longer finds it, only a
    // warning is logged and the scene stays.
    if (const auto level = _scenariosDataProvider->GetConcreteScenarioData(CurrentLevelId, ScenarioType)) {
        LogFailure(RunOwner(), _scenarioLoader->LoadScenarioLevel(*level));
    } else {
        Log::Warning("The level {} can no longer be played", CurrentLevelId);
    }
}

void BaseScenarioProgress::DebugEndScenario() {
    _scenarioProgressService->DebugFinishScenario(ScenarioType);
}

}  // namespace plonx
