#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// What one button of a popup says and does. The usual colours and labels are in `Consts`.
struct ConfirmationPopupButtonData {
    Color buttonColor;
    std::string buttonText;
    /// A second, smaller line.
    std::string infoText;
    /// May be empty. The popup can outlive whoever showed it, so capture a `Ref`.
    std::function<void()> OnClickCallback;

    ConfirmationPopupButtonData(std::string text, std::function<void()> callback, Color color, std::string info = {});
};

/// One of a popup's three buttons.
class ConfirmationPopupButton final : public Component {
public:
    Ref<UiButton> button;
    Ref<UiImage> buttonBackground;
    Ref<UiText> buttonText;
    Ref<UiText> infoText;
    /// The colour that both texts take on a background.
    std::function<Color(Color)> TextColorOn;

    void Initialize(const ConfirmationPopupButtonData& data);

private:
    void Awake() override;
    void OnClick();

    std::function<void()> _buttonCallback;
};

/// A modal message with up to three buttons. Instantiate its template under a canvas, then call `Initialize`.
class ConfirmationPopup final : public Component {
public:
    /// A button without data is hidden.
    using ButtonData = std::optional<ConfirmationPopupButtonData>;

    Ref<UiText> titleText;
    Ref<UiText> popupInfoText;
    Ref<ConfirmationPopupButton> firstButton;
    Ref<ConfirmationPopupButton> secondButton;
    Ref<ConfirmationPopupButton> thirdButton;
    Ref<UiImage> _image;

    /// A new popup under the outermost canvas at or above the node.
    static ConfirmationPopup& Open(const TemplatePtr& popupPrefab, Node& within);

    /// With `destroyAfterClick`, any button closes the popup after its callback has run.
    void Initialize(std::string_view title, std::string_view infoText, ButtonData firstButtonData,
                    ButtonData secondButtonData = {}, ButtonData thirdButtonData = {}, bool destroyAfterClick = true,
                    SpritePtr sprite = nullptr);
    void DestroyPopup();

private:
    void SetUpButton(ConfirmationPopupButton& button, ButtonData data, bool destroyAfterClick);
};

/// Messages that several screens show.
struct ConfirmationPopupExtension {
    /// Asks the player to register for the mod store. `action` runs if they agree.
    static void ShowAuthorisation(ConfirmationPopup& popup, std::function<void()> action);
};

}  // namespace plonx
