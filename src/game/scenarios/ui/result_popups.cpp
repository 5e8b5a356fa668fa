/*
 * Plays the opening animations of the win and lose popups, passes button presses on to callbacks,
 * and finds or makes the scenario windows. Each opening is a coroutine that shrinks the parts to
 * nothing and then grows them back to the sizes they had. The stars run in a coroutine of their
 * own, which waits for a flag that the win popup's opening raises. A callback that was not set is
 * skipped. The factory's private helpers look up a live window or build a node from its template,
 * and leave storing the new window to their caller.
 */
#include "game/scenarios/ui/result_popups.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/service/ads_service.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/scenarios/ui/leaderboard_manager.h"

namespace plonx {
namespace {

/// Each ribbon unrolls from nothing to its authored width.
void UnrollRibbons(const std::vector<Ref<UiRect>>& ribbons, float seconds) {
    for (const Ref<UiRect>& ribbon : ribbons) {
        if (ribbon) {
            // Read before the width is set to zero, because it is the tween's target. The ribbons
            // must therefore be at full width when this is called.
            const Vec2 size = ribbon->SizeDelta();
            ribbon->SetSizeDelta({0, size.y});
            TweenSizeDelta(*ribbon, size, seconds);
        }
    }
}

}  // namespace

void WinPopup::OnAwake() {
    BaseWindow::OnAwake();
    if (_blockButton) {
        _blockButton->OnClick.Subscribe(this, &WinPopup::OnBlockButtonClicked);
    }
    if (_nextLevelButton) {
        _nextLevelButton->OnClick.Subscribe(this, &WinPopup::OnNextButtonClicked);
    }
}

void WinPopup::OpenPanel() {
    mainPanel->SetActive(true);
    OpenAnimation();
}

Routine WinPopup::OpenAnimation() {
    WinPopupAnimation& animation = _winPopupAnimation;
    // Lowered before the first wait, so that StarsAnimation holds the stars back while the ribbons
    // and the briefing are still opening.
    animation._baseAnimationComplete = false;
    UnrollRibbons(animation._ribbons, animation._ribbonSpeedAnimation);
    // Both scales are saved before they are zeroed, as they are what the tweens grow back to.
    const Vec3 briefingScale = animation._briefingPanel->LocalScale();
    const Vec3 chartsScale = animation._chartsPanel->LocalScale();
    animation._briefingPanel->SetLocalScale(Vec3(0));
    animation._chartsPanel->SetLocalScale(Vec3(0));
    co_await RealSeconds(animation._ribbonSpeedAnimation);
    TweenScale(*animation._briefingPanel, briefingScale, animation._timeBriefingPanelAnimation);
    co_await RealSeconds(animation._timeBriefingPanelAnimation);
    TweenScale(*animation._chartsPanel, chartsScale, animation._timeChartsPanelAnimation);
    // Raised when the charts start to grow, not when they are done. With the default times that is
    // 0.3 + 0.25 = 0.55 seconds after opening, so the first star can pop while the charts still
    // have 0.25 seconds to go.
    animation._baseAnimationComplete = true;
}

void WinPopup::SetStars(int stars) {
    StarsAnimation(stars);
}

Routine WinPopup::StarsAnimation(int stars) {
    WinPopupAnimation& animation = _winPopupAnimation;
    // SetStars may be called before the opening is finished; the request is held here, checked
    // once a frame. If the opening never runs, the flag stays down and no star is shown.
    while (!animation._baseAnimationComplete) {
        co_await NextFrame();
    }
    // Never more stars than there are to show.
    const int shown = std::min<int>(stars, static_cast<int>(animation._stars.size()));
    // Zero or a negative count shows no star.
    for (int i = 0; i < shown; ++i) {
        // Particles are optional: the list may be shorter than the stars or hold empty entries,
        // and the star still pops.
        if (i < static_cast<int>(animation._starsParticles.size()) && animation._starsParticles[i]) {
            animation._starsParticles[i]->SetActive(true);
        }
        TweenScale(*animation._stars[i], Vec3(1), animation._timeForStarAnimation).SetEase(Ease::OutBack);
        // Waits out each star before starting the next, so with the default 0.35 seconds three
        // stars start at about 0, 0.35 and 0.7 seconds.
        co_await Seconds(animation._timeForStarAnimation);
    }
}

void WinPopup::SetLevelName(const std::string& levelName) {
    _levelNumber->SetText("Level " + levelName);
}

void WinPopup::SetLevelScore(int score) {
    _levelScoreText->SetText(std::to_string(score));
    // Besides showing the score, this adds it to the player's entry on the board, so call it once
    // for each win: a second call with 500 would add another 500.
    if (_leaderboardManager) {
        _leaderboardManager->UpdatePlayerPoints(score);
    }
}

void WinPopup::SetTotalScore(int score) {
    _totalScoreText->SetText(std::to_string(score));
}

void WinPopup::CallInterstitial() {
    if (_adsService) {
        _adsService->CallInterstitial();
    }
}

void WinPopup::OnNextButtonClicked() {
    if (OnNextButtonClick) {
        OnNextButtonClick();
    }
    CallInterstitial();
}

// On this popup the window's close button means restart. The panel is hidden before the callback
// runs, while Next runs its callback first and leaves the panel as it is.
void WinPopup::OnCloseButtonClicked() {
    CallInterstitial();
    mainPanel->SetActive(false);
    if (OnRestartButtonClick) {
        OnRestartButtonClick();
    }
}

void WinPopup::OnBlockButtonClicked() {
    if (OnBlockButtonClick) {
        OnBlockButtonClick();
    }
}

void LosePopup::OnAwake() {
    BaseWindow::OnAwake();
    if (_blockButton) {
        _blockButton->OnClick.Subscribe(this, &LosePopup::OnBlockButtonClicked);
    }
}

void LosePopup::OpenPanel() {
    mainPanel->SetActive(true);
    OpenAnimation();
}

Routine LosePopup::OpenAnimation() {
    LosePopupAnimation& animation = _losePopupAnimation;
    UnrollRibbons(animation._ribbons, animation._ribbonSpeedAnimation);
    Node& panel = animation._mainPanel->GetNode();
    const Vec3 panelScale = panel.LocalScale();
    panel.SetLocalScale(Vec3(0));
    // Holds each smiley's authored position under the same index as in _smileys, since the smileys
    // are moved to the middle and hidden until the panel has grown.
    std::vector<Vec2> places;
    for (const Ref<UiRect>& smiley : animation._smileys) {
        places.push_back(smiley->GetNode().LocalPosition());
        smiley->GetNode().SetLocalPosition({0, 0});
        smiley->GetNode().SetActive(false);
    }
    co_await RealSeconds(animation._ribbonSpeedAnimation);
    TweenScale(panel, panelScale, animation._timeBriefingPanelAnimation);
    co_await RealSeconds(animation._timeBriefingPanelAnimation);
    // There is no wait inside this loop, so the smileys all fly out together, unlike the stars of
    // the win popup.
    for (std::size_t i = 0; i < animation._smileys.size(); ++i) {
        Node& smiley = animation._smileys[i]->GetNode();
        smiley.SetActive(true);
        TweenLocalPosition(smiley, places[i], animation._smileysSpeedAnimation);
    }
}

void LosePopup::OnCloseButtonClicked() {
    mainPanel->SetActive(false);
    if (OnRestartButtonClick) {
        OnRestartButtonClick();
    }
}

void LosePopup::OnBlockButtonClicked() {
    if (OnBlockButtonClick) {
        OnBlockButtonClick();
    }
}

void ScenarioRewardPopup::Initialize(int skipItPrize) {
    _skipItPrize = skipItPrize;
    _ticketsText->SetText(fmt::format("+{}", skipItPrize));
}

void ScenarioRewardPopup::OpenPanel() {
    mainPanel->SetActive(true);
}

void ScenarioRewardPopup::OnCloseButtonClicked() {
    // The prize is claimed once; the popup stays until the scene changes.
    closeButton->Interactable = false;
    if (OnCloseButtonClick) {
        OnCloseButtonClick();
    }
}

UIStoryModFactory::UIStoryModFactory(ModStoreStaticData& modStoreData,
                                     SupremeWindowsController& supremeWindowsController)
    : _modStoreData(modStoreData), _supremeWindowsController(supremeWindowsController) {}

// An entry whose reference has gone empty counts as no window; the null result makes
// CreateTutorialWindow build a new one.
BaseWindow* UIStoryModFactory::Live(UiStoryType storyType) const {
    const auto found = _storyModConfig.find(storyType);
    return found != _storyModConfig.end() && found->second ? found->second.Get() : nullptr;
}

Node& UIStoryModFactory::Make(UiStoryType storyType) {
    // The old entry is dropped first, so if this throws, no stale window of that kind stays
    // registered. The caller stores the new one.
    _storyModConfig.erase(storyType);
    const TemplatePtr* prefab = _modStoreData.StoryUiElements.TryGetValue(storyType);
    Node* canvas = _supremeWindowsController.GetCanvasTransform();
    // Three things stop a window from being made: no template listed for the kind, an empty
    // template, or no canvas to put it under.
    if (!prefab || !*prefab || !canvas) {
        throw std::runtime_error("No scenario window of that kind can be made here");
    }
    return Instantiate(*prefab, *canvas);
}

}  // namespace plonx
