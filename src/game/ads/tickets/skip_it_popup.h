#pragma once

#include <functional>
#include <string>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/popups/base_window.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class SkipitCounter;
class SupremeWindowsController;

/// Asks whether to open an item with a ticket or with an advertisement. Made for one question, and gone once it is
/// answered.
class SkipItPopup final : public BaseWindow {
public:
    Ref<SkipitCounter> skipitCounter;
    Ref<UiButton> watchAdButton;
    Ref<UiButton> useSkipItButton;
    Ref<UiImage> rewardPreview;
    Ref<UiImage> rewardPreviewBackground;
    Ref<UiText> rewardNameText;

    /// `useSkipItButtonCallback` is started when the ticket is chosen, and the popup goes when it ends. A background
    /// is shown only when one is given.
    void Init(std::function<void()> closeButtonCallback, DeferredTask<> useSkipItButtonCallback,
              std::function<void()> watchAdButtonCallback, const std::string& rewardName, SpritePtr rewardPreviewSprite,
              SpritePtr rewardPreviewBackgroundSprite);
    void OpenPanel() override;

private:
    void OnAwake() override;
    void OnCloseButtonClicked() override;
    void OnWatchAdButtonClicked();
    void StartUseSkipIt() { OnUseSkipItButtonClicked(); }
    Task<> OnUseSkipItButtonClicked();

    void Report(const std::string& decision) const;
    void SetButtonsInteractable(bool interactable) const;
    void DestroyPopup() { GetNode().Destroy(); }

    std::function<void()> _onCloseButtonClick;
    DeferredTask<> _onUseSkipItButtonClickTask;
    std::function<void()> _onWatchAdButtonClick;
};

/// Makes skip-it popups on the window canvas of the current scene, injected by that scene's container.
class SkipItPopupFactory final {
public:
    SkipItPopupFactory(TemplatePtr popupTemplate, SupremeWindowsController& supremeWindowsController)
        : _popupTemplate(std::move(popupTemplate)), _supremeWindowsController(supremeWindowsController) {}

    /// The template is active, so the popup shows at once.
    SkipItPopup& Create() const;

private:
    TemplatePtr _popupTemplate;
    SupremeWindowsController& _supremeWindowsController;
};

}  // namespace plonx
