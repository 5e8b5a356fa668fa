/*
 * Builds the dialog that asks for confirmation, as two templates from one builder that differ only
 * in how the title is treated. The popup starts with empty texts, a hidden picture and three
 * answer buttons, so whoever makes one has to fill it in before it says anything. The panel fits
 * its height to whatever is shown.
 */
#include "authored/screens/saves/confirmation_dialog.h"

#include "authored/screens/kit/ui_builder.h"
#include "game/saves/panels/confirmation_popup.h"

namespace plonx {
namespace {

constexpr int SortingOrder = 400;
constexpr float PanelWidth = 960;
constexpr float PanelPadding = 48;
constexpr float ButtonHeight = 96;
constexpr float ImageHeight = 320;

ConfirmationPopupButton& AddButton(const UiBuilder& row, std::string name) {
    const UiBuilder cell = row.TextCell(std::move(name), "", theme::Accent).Height(ButtonHeight).Flex().Clickable();
    cell.Column(0).Padded({theme::Gap, theme::Gap, 0, 4}).Aligned(Align::Center);

    auto& button = cell.Add<ConfirmationPopupButton>();
    // One cell is both the button and its background; the conversion from UiBuilder picks the
    // component that each field asks for.
    button.button = cell;
    button.buttonBackground = cell;
    button.buttonText = cell.Find("Label").At(Align::Center).Height(44);
    button.infoText = cell.Label("", theme::SmallText).Named("Info");
    // This stores the function, not a colour, so that the text colour can be worked out again for
    // whatever background the button is given.
    button.TextColorOn = theme::TextOn;
    return button;
}

void BuildPopup(Node& root, bool taggedTitle) {
    const UiBuilder screen = UiBuilder(root).Fill().Floating().OnTop(SortingOrder);
    screen.Backdrop();
    const UiBuilder panel =
        screen.Panel("Panel").Tint(theme::Ink).Width(PanelWidth).Column(32, PanelPadding).FitHeight();
    panel.Outline(theme::Cell, theme::PanelRadius);

    auto& popup = screen.Add<ConfirmationPopup>();
    popup.titleText = panel.Title("");
    if (taggedTitle) {
        // Size tags can make the title taller than plain text, so its height has to follow the
        // content.
        UiBuilder(popup.titleText->GetNode()).Tagged().FitHeight();
    }
    popup._image = panel.Picture("Image").Height(ImageHeight).Hidden();
    popup.popupInfoText = panel.Paragraph("").Aligned(Align::Top);
    const UiBuilder answers = panel.Child("Answers").Height(ButtonHeight).Row(theme::Margin);
    popup.firstButton = AddButton(answers, "FirstButton");
    popup.secondButton = AddButton(answers, "SecondButton");
    popup.thirdButton = AddButton(answers, "ThirdButton");
}

}  // namespace

TemplatePtr ConfirmationPopupTemplate() {
    return Once([] { return MakeTemplate("ConfirmationPopup", [](Node& root) { BuildPopup(root, false); }); });
}

TemplatePtr TaggedConfirmationPopupTemplate() {
    return Once([] { return MakeTemplate("ConfirmationPopup", [](Node& root) { BuildPopup(root, true); }); });
}

}  // namespace plonx
