/*
 * Builds the dialogs for saving a scene and a new construction, the notice of a failed load and
 * the autosave indicator. The two dialogs share AddNameForm, whose buttons fire the text field's
 * own events, so a panel needs to listen to the field alone, however the user answers. Only the
 * save dialog is returned, because other panels have to refer to it.
 */
#include "authored/screens/saves/save_dialogs.h"

#include "authored/screens/kit/shapes.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/render/screen.h"
#include "game/common/presentation/afterglow.h"
#include "game/saves/panels/auto_save_panel.h"
#include "game/saves/panels/create_custom_construction_popup.h"
#include "game/saves/panels/load_error_notice.h"
#include "game/saves/panels/save_panel.h"

namespace plonx {
namespace {

constexpr float CardPadding = 40;
constexpr float FrameWidth = 8;
constexpr float SaveCardWidth = 832;
constexpr float ConstructionCardWidth = 1120;
constexpr float ConstructionPictureSide = 336;

void AddHeading(const UiBuilder& column, std::string_view icon, std::string_view title) {
    const UiBuilder row = column.Child("Heading").Height(64).Row();
    row.Icon(icon, theme::IconSize, theme::Accent);
    row.Title(title).Aligned(Align::Left).Flex();
}

/// Adds the name field and its two buttons. They do what Enter and Escape do, and a touch on the card does neither.
TextField& AddNameForm(const UiBuilder& column, const UiBuilder& card) {
    auto& field = column.Field("NameField", "Type a name").Get<TextField>();
    // Losing focus counts as cancelling here. Without this, pressing Save would first take the
    // focus from the field and so cancel the dialog before the click arrived.
    field.KeepsFocusWithin = {card};

    const UiBuilder buttons = column.Child("Buttons").Height(theme::TouchSize).Row(theme::Margin);
    // The lambda refers to the TextField itself, not to this function's local name for it, so it
    // works after the return for as long as the field lives. The field is also passed as the
    // subscriber.
    buttons.Button("CancelSaveButton", "Cancel").Flex().Get<UiButton>().OnClick.Subscribe(&field, [&field] {
        field.OnFocusLost.Fire(field.Text());
    });
    buttons.Button("ConfirmSaveButton", "Save", theme::Accent)
        .Flex()
        .Get<UiButton>()
        .OnClick.Subscribe(&field, [&field] { field.OnSubmit.Fire(field.Text()); });
    return field;
}

}  // namespace

SavePanel& BuildSaveDialog(UiBuilder screen) {
    const UiBuilder root = screen.Child("SavePanel").Fill();
    root.Backdrop();
    const UiBuilder card =
        root.Panel("Card").Tint(theme::Ink).Width(SaveCardWidth).Column(theme::Margin, CardPadding).FitHeight();
    // It often opens over the settings, which are of its own colour.
    card.Outline(theme::Cell, theme::PanelRadius);
    AddHeading(card, "save", "Save scene");

    // Padding and frame on both sides leave 832 - 2 * 48 = 736 for the picture.
    const float pictureWidth = SaveCardWidth - (2 * (CardPadding + FrameWidth));
    // The picture keeps the screen's shape, but never one narrower than 4:3. At 16:9 it is 414
    // high, and 552 is the most it can be; a screen twice as high as wide would otherwise ask for
    // 1472 and push the form off the card.
    const float pictureHeight = pictureWidth / std::max(Screen::Aspect(), 4.0f / 3);
    const UiBuilder frame = card.Child("Frame").Height(pictureHeight + (2 * FrameWidth)).Background(theme::Well);

    auto& panel = root.Add<SavePanel>();
    panel.previewImage = frame.Picture("Preview").Fill(FrameWidth);
    panel.nameField = AddNameForm(card, card);
    panel._popupPrefab = ConfirmationPopupTemplate();
    return panel;
}

void BuildConstructionDialog(UiBuilder screen) {
    const UiBuilder root = screen.Child("CreateCustomConstructionPopup").Fill();
    root.Backdrop();
    const UiBuilder zone = root.Child("FlexibleZone").Fill();
    // Side by side, so that it fits above a keyboard.
    const UiBuilder card = zone.Panel("Card").Tint(theme::Ink).Row(CardPadding, CardPadding);
    // The height is 336 + 80 = 416. Across, padding, spacing and picture leave 1120 - 80 - 40 -
    // 336 = 664 for the form.
    card.Size(ConstructionCardWidth, ConstructionPictureSide + (2 * CardPadding));
    const UiBuilder frame =
        card.Child("Frame").Size(ConstructionPictureSide, ConstructionPictureSide).Background(theme::Well);
    const UiBuilder form = card.Child("Form").Height(ConstructionPictureSide).Flex().Column(theme::Margin);
    AddHeading(form, "function_create_construction", "New construction");
    // Takes up the spare height, so that the name field and the buttons sit at the bottom, level
    // with the picture's lower edge.
    form.Spacer();

    auto& popup = root.Add<CreateCustomConstructionPopup>();
    popup._flexibleZone = zone;
    popup._imageMod = frame.Picture("Preview").Fill(FrameWidth);
    // The whole card is passed, not just the form, so that a touch on the picture does not cancel
    // either.
    popup._inputField = AddNameForm(form, card);
    popup._popupPrefab = ConfirmationPopupTemplate();
}

void BuildLoadErrorNotice(UiBuilder screen) {
    // The node only carries the component and shows nothing itself; the visible notice is made
    // from the template.
    screen.Child("LoadErrorNotice").Add<LoadErrorNotice>().PopupPrefab = ConfirmationPopupTemplate();
}

void BuildAutoSaveIndicator(UiBuilder screen) {
    const UiBuilder root = screen.Child("AutoSaveIndicator").Size(256, 64).At(Align::Top, {0, -theme::Margin});
    const UiBuilder notice = root.Child("Notice").Fill().Background(theme::Panel, PillRadius).TakesHits(false);
    // Starts both transparent and hidden, so that nothing flashes up before the first save.
    notice.Row(8).Padded(Padding::Sides(theme::Margin, 0)).Fading(0).Hidden();
    notice.Icon("autosave", 40, theme::Accent);
    notice.Label("Autosaving", 28).Flex();

    // Afterglow sits on the root, while the panel that it watches and the notice that it fades are
    // two separate children. Switching either child off thus leaves the other, and Afterglow
    // itself, running.
    auto& afterglow = root.Add<Afterglow>();
    afterglow.Source = root.Child("AutoSavePanel").Add<AutoSavePanel>().GetNode();
    afterglow.Group = notice;
}

}  // namespace plonx
