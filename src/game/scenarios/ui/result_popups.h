#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/input_ui/popups/base_window.h"
#include "game/input_ui/popups/window_static_data.h"
#include "game/scenarios/menu/story_mod_hub.h"

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class AdsService;
class LeaderboardManager;
class SupremeWindowsController;

/// The win popup's opening: ribbons unroll, the briefing and the charts grow, then the stars pop in one by one.
struct WinPopupAnimation {
    std::vector<Ref<UiRect>> _ribbons;
    /// At least three.
    std::vector<Ref<Node>> _stars;
    /// One for each star, shown with it.
    std::vector<Ref<Node>> _starsParticles;
    Ref<Node> _briefingPanel;
    Ref<Node> _chartsPanel;
    float _ribbonSpeedAnimation = 0.3f;
    float _timeBriefingPanelAnimation = 0.25f;
    float _timeChartsPanelAnimation = 0.25f;
    float _timeForStarAnimation = 0.35f;
    bool _baseAnimationComplete = false;
};

/// Stars, the level's name and score, the player's total and the board, with Next and restart.
class WinPopup final : public BaseWindow {
public:
    Ref<LeaderboardManager> _leaderboardManager;
    /// Nobody sets what it does.
    Ref<UiButton> _blockButton;
    Ref<UiButton> _nextLevelButton;
    Ref<UiText> _levelNumber;
    Ref<UiText> _totalScoreText;
    Ref<UiText> _levelScoreText;
    WinPopupAnimation _winPopupAnimation;
    /// Asked for an interstitial by Next and by restart.
    AdsService* _adsService = nullptr;

    void Init(AdsService& adsService) { _adsService = &adsService; }
    void OpenPanel() override;
    void SetStars(int stars);
    void SetLevelName(const std::string& levelName);
    void SetLevelScore(int score);
    void SetTotalScore(int score);
    void SetNextButtonCallback(std::function<void()> callback) { OnNextButtonClick = std::move(callback); }
    void SetRestartButtonCallback(std::function<void()> callback) { OnRestartButtonClick = std::move(callback); }
    void SetBlockButtonCallback(std::function<void()> callback) { OnBlockButtonClick = std::move(callback); }

private:
    void OnAwake() override;
    void OnCloseButtonClicked() override;
    void OnNextButtonClicked();
    void OnBlockButtonClicked();
    Routine OpenAnimation();
    Routine StarsAnimation(int stars);
    void CallInterstitial();

    std::function<void()> OnRestartButtonClick;
    std::function<void()> OnBlockButtonClick;
    std::function<void()> OnNextButtonClick;
};

/// The lose popup's opening: ribbons unroll, the panel grows, then the smileys fly out from its middle.
struct LosePopupAnimation {
    std::vector<Ref<UiRect>> _smileys;
    std::vector<Ref<UiRect>> _ribbons;
    Ref<UiRect> _mainPanel;
    float _smileysSpeedAnimation = 0.35f;
    float _ribbonSpeedAnimation = 0.3f;
    float _timeBriefingPanelAnimation = 0.25f;
};

/// Tells that the level is lost; its button plays it again.
class LosePopup final : public BaseWindow {
public:
    Ref<UiButton> _blockButton;
    LosePopupAnimation _losePopupAnimation;

    void OpenPanel() override;
    void SetRestartButtonCallback(std::function<void()> callback) { OnRestartButtonClick = std::move(callback); }
    void SetBlockButtonCallback(std::function<void()> callback) { OnBlockButtonClick = std::move(callback); }

private:
    void OnAwake() override;
    void OnCloseButtonClicked() override;
    void OnBlockButtonClicked();
    Routine OpenAnimation();

    std::function<void()> OnRestartButtonClick;
    std::function<void()> OnBlockButtonClick;
};

/// Shown when the last open level of a kind is won: the tickets it earns, claimed once by its button.
class ScenarioRewardPopup final : public BaseWindow {
public:
    Ref<UiText> _ticketsText;

    void Initialize(int skipItPrize);
    void OpenPanel() override;
    void SetCloseButtonCallback(std::function<void()> callback) { OnCloseButtonClick = std::move(callback); }
    int SkipItPrize() const { return _skipItPrize; }

private:
    void OnCloseButtonClicked() override;

    int _skipItPrize = 0;
    std::function<void()> OnCloseButtonClick;
};

/// Makes the scenario windows from their templates under the canvas of the topmost scene, and keeps one live window
/// of each kind: a second request in the same scene gives the same window, opened again.
class UIStoryModFactory {
public:
    UIStoryModFactory(ModStoreStaticData& modStoreData, SupremeWindowsController& supremeWindowsController);

    WinPopup& CreateWinPopup() { return CreateTutorialWindow<WinPopup>(UiStoryType::WinPopup); }
    LosePopup& CreateLosePopup() { return CreateTutorialWindow<LosePopup>(UiStoryType::LosePopup); }
    ScenarioRewardPopup& CreateScenarioEndedPopup() {
        return CreateTutorialWindow<ScenarioRewardPopup>(UiStoryType::ScenarioEndedPopup);
    }
    /// The paged window of the saucer's levels.
    StoryModHUB& CreateStoryModsSlider() { return CreateTutorialWindow<StoryModHUB>(UiStoryType::ModsScroller); }

    template <class T>
    T& CreateTutorialWindow(UiStoryType storyType) {
        if (BaseWindow* live = Live(storyType)) {
            if (auto* window = dynamic_cast<T*>(live)) {
                window->OpenPanel();
                return *window;
            }
        }
        auto& window = Ref(Make(storyType).template GetComponent<T>()).operator*();
        _storyModConfig[storyType] = Ref<BaseWindow>(window);
        return window;
    }

private:
    BaseWindow* Live(UiStoryType storyType) const;
    Node& Make(UiStoryType storyType);

    std::map<UiStoryType, Ref<BaseWindow>> _storyModConfig;
    ModStoreStaticData& _modStoreData;
    SupremeWindowsController& _supremeWindowsController;
};

}  // namespace plonx
