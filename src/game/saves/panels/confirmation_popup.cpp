/*
 * Fills a popup's texts and its three buttons, and runs the callback of the button that is
 * clicked. Open makes the popup; Initialize then passes each button's data through SetUpButton,
 * which hides a button without data and may wrap its callback so that the popup closes afterwards.
 * A click reaches that callback through the button's own OnClick.
 */
#include "game/saves/panels/confirmation_popup.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/consts.h"

namespace plonx {
namespace {

/// An empty text takes no room.
void ShowText(UiText& label, std::string_view text) {
    label.SetText(text);
    label.GetNode().SetActive(!text.empty());
}

}  // namespace

ConfirmationPopupButtonData::ConfirmationPopupButtonData(std::string text, std::function<void()> callback, Color color,
                                                         std::string info)
    : buttonColor(color),
      buttonText(std::move(text)),
      infoText(std::move(info)),
      OnClickCallback(std::move(callback)) {}

void ConfirmationPopupButton::Initialize(const ConfirmationPopupButtonData& data) {
    buttonBackground->Color = data.buttonColor;
    // TextColorOn must be set by now, as calling an empty std::function throws.
    buttonText->Color = infoText->Color = TextColorOn(data.buttonColor);
    ShowText(*buttonText, data.buttonText);
    ShowText(*infoText, data.infoText);
    _buttonCallback = data.OnClickCallback;
}

void ConfirmationPopupButton::Awake() {
    button->OnClick.Subscribe(this, &ConfirmationPopupButton::OnClick);
}

void ConfirmationPopupButton::OnClick() {
    // A copy, since the callback may give the button a new one. Two fingers may lift in the popup's last frame.
    if (const auto callback = _buttonCallback; callback && !IsBeingDestroyed()) {
        callback();
    }
}

ConfirmationPopup& ConfirmationPopup::Open(const TemplatePtr& popupPrefab, Node& within) {
    Node& canvas = Ref(Canvas::RootOf(within))->GetNode();
    return Instantiate(popupPrefab, canvas).RequireComponent<ConfirmationPopup>();
}

void ConfirmationPopup::Initialize(std::string_view title, std::string_view infoText, ButtonData firstButtonData,
                                   ButtonData secondButtonData, ButtonData thirdButtonData, bool destroyAfterClick,
                                   SpritePtr sprite) {
    ShowText(*titleText, title);
    ShowText(*popupInfoText, infoText);
    SetUpButton(*firstButton, std::move(firstButtonData), destroyAfterClick);
    SetUpButton(*secondButton, std::move(secondButtonData), destroyAfterClick);
    SetUpButton(*thirdButton, std::move(thirdButtonData), destroyAfterClick);
    // A null sprite leaves the image as it is, shown or hidden.
    if (sprite) {
        _image->Sprite = std::move(sprite);
        _image->GetNode().SetActive(true);
    }
}

void ConfirmationPopup::DestroyPopup() {
    GetNode().Destroy();
}

void ConfirmationPopup::SetUpButton(ConfirmationPopupButton& button, ButtonData data, bool destroyAfterClick) {
    button.GetNode().SetActive(data.has_value());
    if (!data) {
        return;
    }
    if (destroyAfterClick) {
        // The given callback is moved into the wrapper before the wrapper takes its place. An
        // empty one is wrapped too, so a button with nothing else to do still closes the popup.
        data->OnClickCallback = [this, callback = std::move(data->OnClickCallback)] {
            if (callback) {
                callback();
            }
            // Comes last, so the popup still exists while the callback runs. If the callback
            // throws, the popup stays open.
            DestroyPopup();
        };
    }
    // Must follow the wrapping, since the button takes its callback from the data here.
    button.Initialize(*data);
}

void ConfirmationPopupExtension::ShowAuthorisation(ConfirmationPopup& popup, std::function<void()> action) {
    using Usual = Consts::ConfirmationPopupButton;
    // The third button gets no data and is hidden. destroyAfterClick keeps its default of true, so
    // either button closes the popup.
    popup.Initialize("LOGIN REQUIRED", "To use the mod store you need to register",
                     ConfirmationPopupButtonData("DO IT LATER", {}, Usual::RevertColor),
                     ConfirmationPopupButtonData("REGISTER", std::move(action), Usual::ConfirmColor));
}

}  // namespace plonx
