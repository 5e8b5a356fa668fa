/*
 * Slides the shared sub-menu in and out as a menu toggle changes. A change runs ChangeActive,
 * which closes the panel, or fills it with this toggle's entries and subscribes to its presses. A
 * press comes back through OnButtonClicked, which starts the closing. As the toggles share one
 * panel, the subscription decides whose entries a press runs.
 */
#include "game/hud/menu/toggles/main_menu_toggles_base.h"

#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

namespace {

constexpr float SlideTime = AnimationUiService::BaseSpeedAnimation;

}  // namespace

Task<> MainMenuTogglesBase::ChangeActive(bool isActive) {
    if (isActive == _hasSubscribed) {
        co_return;
    }
    FadeGroup& group = *_buttonsManager->CanvasGroup;
    if (!isActive) {
        CloseAnimation(_buttonsManager->GetNode(), group);
    }
    // At full alpha the panel is still out, perhaps for another toggle, so it gets one slide's
    // time to leave before it is refilled.
    if (group.Alpha == 1) {
        co_await RealSeconds(SlideTime);
        // A second tap during the wait found nothing to change, and so it counts now.
        isActive = _toggle->IsOn();
    }
    _hasSubscribed = isActive;
    if (!isActive) {
        DesubscribeFromSubButton();
        co_return;
    }
    SetupButtons();
    SubscribeFromSubButton();
    co_await RealSeconds(SlideTime);
}

void MainMenuTogglesBase::OnButtonClicked(int /*index*/) {
    // Firing false starts the closing. The flip after it turns a lit toggle off, and that is the
    // state ChangeActive reads after its wait.
    _toggle->OnValueChanged.Fire(false);
    _toggle->SetOn(!_toggle->IsOn());
}

void MainMenuTogglesBase::SetupButtons() {
    _buttonsManager->SetupInfo(_list);

    Node& panel = _buttonsManager->GetNode();
    Node& toggle = _toggle->GetNode();
    // A toggle 80 high at a scale of 1.5 gives 60, so an offset of 1 puts the panel's pivot 60
    // above the toggle's, and -1 puts it 60 below.
    const float halfHeight = UiRect::Of(toggle).Height() * toggle.LossyScale().y / 2;
    panel.SetPosition({panel.Position().x, toggle.Position().y + (halfHeight * static_cast<float>(buttonsOffsetMult))});
    _animation.OpenAnimation(panel, *_buttonsManager->CanvasGroup, false);
}

void MainMenuTogglesBase::CloseAnimation(Node& panel, FadeGroup& canvasGroup) {
    TweenLocalX(panel, -UiRect::Of(panel).Width(), SlideTime).SetEase(AnimationUiService::BasePanelEasy);
    TweenAlpha(canvasGroup, 0, SlideTime).SetEase(AnimationUiService::BaseFadeEasy);
    // Input stops at once, so that no entry can be pressed while it slides out.
    canvasGroup.SetTakesInput(false);
}

void MainMenuTogglesBase::SubscribeFromSubButton() {
    _buttonsManager->ButtonClicked.Resubscribe(this, &MainMenuTogglesBase::OnButtonClicked);
}

void MainMenuTogglesBase::DesubscribeFromSubButton() {
    _buttonsManager->ButtonClicked.Unsubscribe(this);
}

void MainMenuTogglesBase::Awake() {
    _toggle->OnValueChanged.Subscribe(this, &MainMenuTogglesBase::ChangeActiveLogic);
    _toggle->OnValueChanged.Subscribe(this, &MainMenuTogglesBase::OnToggleClicked);
}

void MainMenuV2::SwitchActiveToggleOff() {
    if (_activeToggle) {
        _activeToggle->DesubscribeFromSubButton();
    }
}

}  // namespace plonx
