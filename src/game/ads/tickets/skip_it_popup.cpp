/*
 * Puts one question with three answers to the player: close, watch an advertisement or spend a
 * ticket. Init hands over the actions and the reward's look, the buttons wired in OnAwake lead to
 * one handler each, and a handler reports the choice, runs its action and destroys the popup. The
 * ticket answer is a task, so there the popup stays until the task has ended. The factory places
 * new popups on the window canvas, and its caller still has to call Init.
 */
#include "game/ads/tickets/skip_it_popup.h"

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/tickets/skipit_counter.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

void SkipItPopup::Init(std::function<void()> closeButtonCallback, DeferredTask<> useSkipItButtonCallback,
                       std::function<void()> watchAdButtonCallback, const std::string& rewardName,
                       SpritePtr rewardPreviewSprite, SpritePtr rewardPreviewBackgroundSprite) {
    _onCloseButtonClick = std::move(closeButtonCallback);
    _onUseSkipItButtonClickTask = std::move(useSkipItButtonCallback);
    _onWatchAdButtonClick = std::move(watchAdButtonCallback);
    // The widgets are optional; a popup built without one skips that part.
    if (rewardPreview) {
        rewardPreview->Sprite = std::move(rewardPreviewSprite);
        rewardPreview->GetNode().SetActive(true);
    }
    if (rewardPreviewBackground) {
        // Read before the move on the next line, which may leave the pointer empty.
        const bool hasBackground = rewardPreviewBackgroundSprite != nullptr;
        rewardPreviewBackground->Sprite = std::move(rewardPreviewBackgroundSprite);
        rewardPreviewBackground->SetEnabled(hasBackground);
        rewardPreviewBackground->GetNode().SetActive(true);
    }
    AnalyticsManager::LogSkipitPopup(rewardName, skipitCounter ? skipitCounter->CurrentValue() : 0);
    // Report later reads the name back from this label, so without the label the result is logged
    // with an empty name.
    if (rewardNameText) {
        rewardNameText->SetText(rewardName);
    }
}

void SkipItPopup::OpenPanel() {
    mainPanel->SetActive(true);
}

void SkipItPopup::OnAwake() {
    BaseWindow::OnAwake();
    if (watchAdButton) {
        watchAdButton->OnClick.Subscribe(this, &SkipItPopup::OnWatchAdButtonClicked);
    }
    if (useSkipItButton) {
        useSkipItButton->OnClick.Subscribe(this, &SkipItPopup::StartUseSkipIt);
    }
    if (skipitCounter) {
        // Pressing the counter's button dismisses the popup without a report and without running
        // any of the callbacks.
        skipitCounter->OnButtonClick.Subscribe(this, &SkipItPopup::DestroyPopup);
    }
}

void SkipItPopup::Report(const std::string& decision) const {
    AnalyticsManager::LogSkipitPopupResult(rewardNameText ? rewardNameText->Text() : "", decision,
                                           skipitCounter ? skipitCounter->CurrentValue() : 0);
}

void SkipItPopup::SetButtonsInteractable(bool interactable) const {
    for (const Ref<UiButton>& control : {watchAdButton, useSkipItButton}) {
        if (control) {
            control->Interactable = interactable;
        }
    }
}

void SkipItPopup::OnCloseButtonClicked() {
    // Reported first, while the label and the counter are still there to be read.
    Report("close");
    if (_onCloseButtonClick) {
        _onCloseButtonClick();
    }
    DestroyPopup();
}

void SkipItPopup::OnWatchAdButtonClicked() {
    Report("ad");
    // Locked before the action runs, so a second press cannot give another answer while the popup
    // is still there.
    SetButtonsInteractable(false);
    if (_onWatchAdButtonClick) {
        _onWatchAdButtonClick();
    }
    DestroyPopup();
}

Task<> SkipItPopup::OnUseSkipItButtonClicked() {
    // Logged before the task starts, so the ticket count is the one the player saw when choosing.
    Report("skip:");
    SetButtonsInteractable(false);
    // The stored task begins only here. Both answer buttons stay locked while it runs, however
    // long it takes.
    co_await _onUseSkipItButtonClickTask;
    DestroyPopup();
}

SkipItPopup& SkipItPopupFactory::Create() const {
    Node* canvas = _supremeWindowsController.GetCanvasTransform();
    // A missing canvas is treated as a programming error and thrown, because the method returns a
    // reference and has no way to say that there is no popup.
    if (!canvas) {
        throw std::logic_error("There is no window canvas to show the ticket popup on");
    }
    // The popup belongs to the scene, not to the caller: the reference is good only until an
    // answer destroys it.
    return canvas->GetScene()
        ->Services()
        .Instantiate(_popupTemplate, {.Parent = canvas})
        .RequireComponent<SkipItPopup>();
}

}  // namespace plonx
