/*
 * Builds the publishing window, the profile window and the two pop-ups of account deletion as
 * trees of nodes, and writes their parts into the fields of the components that run them. No press
 * is handled here; the wiring is the whole job. Tiles and pop-ups are functions that fill a bare
 * root, so that MakeTemplate can turn them into templates. The publishing window goes up in a
 * fixed order, page, list, gallery, then form, because the form gives two of its buttons to the
 * page and the gallery to its image picker.
 */
#include "authored/screens/menu/account_windows.h"

#include "authored/screens/menu/menu_layout.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/ui/canvas/clip_mask.h"
#include "game/hud/menu/account/popup_with_check_box.h"
#include "game/hud/menu/account/popup_with_slider.h"
#include "game/online/account/window/profile_window.h"
#include "game/online/publishing/window/add_mode_screen.h"
#include "game/online/publishing/window/picture_editing.h"
#include "game/online/publishing/window/publishing_page.h"
#include "game/online/store/latest_release_view.h"

namespace plonx {
namespace {

// Shared by the gallery and both account pop-ups, so all three stand at the same level over the
// menu.
constexpr int PopupOrder = 380;
constexpr float PopupWidth = 880;
constexpr float ButtonHeight = 96;
constexpr float TileHeight = 176;
/// The frame of the screenshot: the picture's largest scale times the side that is sent.
constexpr float ShotFrame = 553;
// Both limits go to the text field itself; the counter beside it is given the field and not the
// number.
constexpr std::size_t NameLimit = 32;
constexpr std::size_t TextLimit = 256;

// A state that leaves out `update` gets the accent colour on its update button, and one that
// leaves out `back` gets the plain cell colour behind the tile.
PublishButtonStyles Style(EntityStatus status, std::string text, Color color, Color update = theme::Accent,
                          Color back = theme::Cell) {
    PublishButtonStyles style;
    style.Color = color;
    style.Text = std::move(text);
    style.BackColor = back;
    style.UpdateColor = update;
    style.Status = status;
    return style;
}

/// The status button of each state, and the update button's colour: only a live or rejected mod takes an update.
std::vector<PublishButtonStyles> TileStyles() {
    // Created, PendingApproval and Blocked pass CellDisabled for the update button. Moderation and
    // Active get Accent by default, while Rejected must spell it out because its background comes
    // after it in the parameter list.
    return {
        Style(EntityStatus::Created, "NEW", theme::Muted, theme::CellDisabled),
        Style(EntityStatus::PendingApproval, "IN REVIEW", theme::Wood, theme::CellDisabled),
        Style(EntityStatus::Moderation, "HIDDEN", theme::Muted),
        Style(EntityStatus::Rejected, "REJECTED", theme::Danger, theme::Accent, theme::Danger.WithAlpha(0.25f)),
        Style(EntityStatus::Blocked, "BLOCKED", theme::Danger, theme::CellDisabled, theme::Danger.WithAlpha(0.25f)),
        Style(EntityStatus::Active, "ACTIVE", theme::Grass),
    };
}

// Makes one style for each of six states out of three texts: Created takes `fresh`, Rejected takes
// `rejected`, and the other four share `update`. With the screenshot captions below,
// PendingApproval therefore reads "Screenshot of the new revision".
std::vector<PublishButtonStyles> LabelStyles(std::string_view fresh, std::string_view update,
                                             std::string_view rejected) {
    std::vector<PublishButtonStyles> styles;
    for (const EntityStatus status : {EntityStatus::Created, EntityStatus::PendingApproval, EntityStatus::Moderation,
                                      EntityStatus::Rejected, EntityStatus::Blocked, EntityStatus::Active}) {
        const std::string_view text = status == EntityStatus::Created    ? fresh
                                      : status == EntityStatus::Rejected ? rejected
                                                                         : update;
        // The view is copied into a string here, so the style does not depend on the caller's text
        // staying alive.
        styles.push_back(Style(status, std::string(text), theme::Paper));
    }
    return styles;
}

// Sets the height but leaves the width to the caller: the facts row gives each caption a fixed
// width, and a field's caption flexes to push the counter to the right.
UiBuilder Caption(UiBuilder parent, std::string_view text) {
    return parent.Label(text, theme::SmallText, theme::Muted).Height(40).Aligned(Align::Left);
}

/// A mod's screenshot, name and description, side by side in a tile.
struct ModParts {
    UiBuilder Shot;
    // The column itself is returned so that a caller can add rows below the description, as the
    // tile does with its downloads and the form with its hidden price.
    UiBuilder Texts;
    UiBuilder Name;
    UiBuilder Description;
};

// The caller chooses the description's height by what else goes into the 144 high column: 56 in
// the mod tile, where a 36 high downloads row follows, and 88 in the form, where the price row has
// no height.
ModParts AddModParts(UiBuilder tile, float descriptionHeight) {
    const UiBuilder shot = tile.Child("Shot").Size(144, 144).Background(theme::Well).TakesHits(false);
    shot.Add<ClipMask>().UsesGraphic = true;
    const UiBuilder texts = tile.Child("Texts").Height(144).Flex().Column(4);
    // Braced initialisers run in the order written, so the name joins the column before the
    // description and stands above it.
    return {.Shot = shot.Picture("Picture").Fill(),
            .Texts = texts,
            .Name = texts.Label("", 36).Named("Name").Height(48).Aligned(Align::Left),
            .Description = texts.Label("", theme::SmallText, theme::Paper.WithAlpha(0.75f))
                               .Named("Description")
                               .Height(descriptionHeight)
                               .Aligned(Align::TopLeft)};
}

// Lays out one published mod from left to right: screenshot, texts, status button, update button.
// The texts start empty, to be filled through the fields of PublishingModButton.
void BuildModTile(Node& root) {
    const UiBuilder tile = UiBuilder(root).Height(TileHeight).Background(theme::Cell).Row(theme::Margin, theme::Gap);
    auto& button = tile.Add<PublishingModButton>();
    button._styles = TileStyles();
    // The tile's own background serves as the back image, so the BackColor of a style has the
    // whole tile to tint.
    button._backImage = tile;
    const ModParts parts = AddModParts(tile, 56);
    button._modImage = parts.Shot;
    button._nameText = parts.Name;
    button._descriptionText = parts.Description;
    const UiBuilder texts = parts.Texts;
    const UiBuilder downloads = texts.Child("Downloads").Height(36).Row(8);
    downloads.Icon("arrow_down", 32, theme::Muted);
    button._statisticText =
        downloads.Label("", theme::SmallText, theme::Muted).Named("Statistic").Width(160).Aligned(Align::Left);
    const UiBuilder status = tile.Button("StatusButton", "", theme::Muted).Size(240, theme::TouchSize);
    button._statusButton = status;
    // The caption is looked up by the name "Label" inside the finished button. The file, pick and
    // login buttons below depend on the same name.
    button._statusText = status.Find("Label");
    button._updateButton = tile.Button("UpdateButton", "UPDATE", theme::Accent).Size(200, theme::TouchSize);
}

// Serves two templates: the constructions listed by the page, and the one chosen file shown inside
// the form. The form looks up "FileButton" by name to switch it off, so that name must stay the
// same in both places.
void BuildFileTile(Node& root) {
    const UiBuilder tile = UiBuilder(root).Height(TileHeight).Background(theme::Cell).Row(theme::Margin, theme::Gap);
    auto& button = tile.Add<PublishingModFileButton>();
    const UiBuilder icon = tile.Child("Icon").Size(144, 144).Background(theme::Well).TakesHits(false);
    // The inset of 8 on each side leaves a square of 144 - 16 = 128 for the picture. Keeping the
    // aspect stops an image that is not square from being stretched to it.
    button._fileIcon = icon.Picture("Picture").Fill(8);
    button._fileIcon->PreserveAspect = true;
    const UiBuilder texts = tile.Child("Texts").Height(144).Flex().Column(4);
    button._nameText = texts.Label("", 36).Named("Name").Height(48).Aligned(Align::Left);
    button._dateText = texts.Label("", theme::SmallText, theme::Muted).Named("Date").Height(40).Aligned(Align::Left);
    button._appVersionText =
        texts.Label("", theme::SmallText, theme::Muted).Named("Version").Height(40).Aligned(Align::Left);
    const UiBuilder upload = tile.Button("FileButton", "TO PUBLISHING", theme::Accent).Size(320, theme::TouchSize);
    button._updateButton = upload;
    button._buttonText = upload.Find("Label");
}

// Used both for the item and for the cells of the grid that holds it, so the two cannot drift
// apart.
constexpr Vec2 GalleryItemSize{232, 232};

void BuildGalleryItem(Node& root) {
    const UiBuilder item =
        UiBuilder(root).Size(GalleryItemSize.x, GalleryItemSize.y).Background(theme::Cell).Clickable();
    // The frame is 232 - 8 - 8 = 216 wide and 232 - 8 - 56 = 168 high. The 56 below it holds the
    // 48 high label and a gap of 8.
    const UiBuilder frame =
        item.Child("Frame").Fill({.Left = 8, .Right = 8, .Top = 8, .Bottom = 56}).Background(theme::Well);
    // Leaves presses to the item, which is the clickable node.
    frame.TakesHits(false);
    frame.Picture("Thumbnail").Fill(4).Get<UiImage>().PreserveAspect = true;
    item.Label("", theme::SmallText).Dock(Align::Bottom, 48, 4);
}

// Builds the picture chooser, hidden, over the whole of its parent. The caller must pass a node
// outside the scrolled list, or the chooser would move with the list.
GalleryPopup& BuildGallery(UiBuilder parent) {
    const UiBuilder screen = parent.Child("Gallery").Fill().Floating().OnTop(PopupOrder).Hidden();
    screen.Backdrop();
    const UiBuilder panel = screen.Panel("Panel").Tint(theme::Ink).Size(1120, 672);
    panel.Outline(theme::Cell, theme::PanelRadius);
    auto& gallery = screen.Add<GalleryPopup>();
    const UiBuilder header = panel.Child("Header").Dock(Align::Top, 112).Row().Padded({.Left = 40, .Right = 24});
    gallery._titleText = header.Title("").Aligned(Align::Left).Flex();
    gallery._closeButton = header.IconButton("GalleryClose", "close");
    // The top inset equals the header's height, so the list starts where the header ends. The
    // width is 1120 - 32 - 32 = 1056, which has room for at most four columns of 232, since five
    // would need 1160.
    const UiBuilder list = panel.Scroller("Pictures").Fill({.Left = 32, .Right = 32, .Top = 112, .Bottom = 32});
    gallery._listRoot = list.Content().Grid(GalleryItemSize).GetNode();
    gallery._itemTemplate = MakeTemplate("GalleryItem", BuildGalleryItem);
    gallery._emptyList = panel.Label("There are no pictures in your pictures folder", theme::BodyText, theme::Muted)
                             .Named("NoPictures")
                             .Size(800, 80)
                             .GetNode();
    return gallery;
}

// Stacks a caption with a counter over a text field, and writes the field straight into the
// caller's reference. The group is returned because hiding it takes the caption, the counter and
// the field away together.
UiBuilder FieldWithCounter(UiBuilder column, std::string caption, std::string name, std::size_t limit,
                           Ref<TextField>& field) {
    const UiBuilder group = column.Child(name + "Group").Height(144).Column(8);
    const UiBuilder top = group.Child("Top").Height(40).Row();
    Caption(top, caption).Flex();
    const UiBuilder counter =
        top.Label("", theme::SmallText, theme::Muted).Named("Counter").Width(120).Aligned(Align::Right);
    // The name is moved from here, so the group's name, which is built from it, has to be made
    // first.
    const UiBuilder input = group.Field(std::move(name), "", limit).Height(theme::TouchSize);
    field = input.Get<TextField>();
    auto& count = group.Add<InputFieldCounter>();
    count._inputField = input;
    count._textCounter = counter;
    return group;
}

// Builds the upload form as a hidden child of the scrolled list, from top to bottom: buttons,
// chosen file and mod, facts, screenshot beside the text fields, and the publish row. It leaves
// `_rootRect` unset, as it sees only the content of the scroller; BuildPublishingWindow sets it
// afterwards.
AddModeScreen& BuildForm(UiBuilder list, PublishingPage& page, GalleryPopup& gallery) {
    const UiBuilder form =
        list.Child("UploadForm").FitHeight().Background(theme::Cell.WithAlpha(0.5f)).Column(theme::Margin, 40).Hidden();
    auto& screen = form.Add<AddModeScreen>();
    screen._popupPrefab = ConfirmationPopupTemplate();

    const UiBuilder top = form.Child("Top").Height(theme::TouchSize).Row();
    screen._topText = top.Title("").Aligned(Align::Left).Flex();
    // These two buttons sit in the form but belong to the page, which is the one that changes
    // between the lists and the form.
    page._selectFileButton = top.Button("OtherConstruction", "OTHER CONSTRUCTION").Size(380, theme::TouchSize);
    page._selectModeButton = top.Button("BackToMyMods", "MY MODS").Size(240, theme::TouchSize);

    const UiBuilder chosen = form.Child("Chosen").Height(TileHeight).Row(theme::Margin);
    // The tile is instantiated at once, because the form shows exactly one file and keeps a
    // reference to its component.
    Node& fileTile = Instantiate(MakeTemplate("ChosenFile", BuildFileTile), chosen.GetNode());
    // The file tile and the selected mod both flex, so they share the row, and the file can take
    // all of it when the mod is hidden.
    UiBuilder(fileTile).Flex();
    screen._publishingModFileView = fileTile.RequireComponent<PublishingModFileButton>();
    // The file is already chosen here, so its button goes. The result of the lookup is used
    // unchecked and relies on the name given in BuildFileTile.
    fileTile.FindDescendant("FileButton")->SetActive(false);
    const UiBuilder selected =
        chosen.Child("SelectedMod").Height(TileHeight).Flex().Background(theme::Cell).Row(theme::Margin, theme::Gap);
    const ModParts parts = AddModParts(selected, 88);
    auto& modView = selected.Add<ModViewButton>();
    // The tile only shows the mod here: its button is never offered.
    modView._button = selected.Child("Open").Clickable().Hidden();
    modView._icon = parts.Shot;
    // AddModParts has already named these labels "Name" and "Description"; they are renamed here,
    // and the builder returned by the renaming is what gets stored.
    modView._title = parts.Name.Named("ModTitle");
    modView._description = parts.Description.Named("ModDescription");
    // A mod of the player's own has no price to show.
    modView._price = parts.Texts.Label("", theme::SmallText).Named("Price").Height(0).Hidden();
    screen._modViewButton = modView;

    const UiBuilder facts = form.Child("Facts").Height(48).Row(theme::Margin);
    Caption(facts, "Released").Width(140);
    screen._createData = facts.Label("", theme::SmallText).Named("ReleaseDate").Width(200).Aligned(Align::Left);
    Caption(facts, "Updated").Width(140);
    screen._updateData = facts.Label("", theme::SmallText).Named("UpdateDate").Width(200).Aligned(Align::Left);
    Caption(facts, "Size").Width(100);
    screen._sizeText = facts.Label("", theme::SmallText).Named("Size").Width(200).Aligned(Align::Left);

    // The body is 553 + 140 = 693 high. The 140 beyond the frame is for the 40 high caption, the
    // pick row and the gaps between them.
    const UiBuilder body = form.Child("Body").Height(ShotFrame + 140).Row(40);
    const UiBuilder shotColumn = body.Child("ShotColumn").Width(ShotFrame).Height(ShotFrame + 140).Column(theme::Gap);
    // Swaps the form's texts and optional parts by the state of the mod. Its fields are filled bit
    // by bit down to the end of this function, as the nodes they point to come into being.
    auto& labels = form.Add<AddModeScreenLabelController>();
    labels._screnshotText = Caption(shotColumn, "");
    labels._screnshotStyles =
        LabelStyles("Screenshot of your mod", "Screenshot of the new revision", "Screenshot of the new revision");

    // The focus button lies over the frame, outside the picture's own scroll view, so that until it is pressed a
    // drag over the picture scrolls the form.
    const UiBuilder holder = shotColumn.Child("ScreenshotHolder").Size(ShotFrame, ShotFrame);
    const UiBuilder frame = holder.Child("ScreenshotFrame").Fill().Background(theme::Well);
    frame.Add<ClipMask>().UsesGraphic = true;
    const UiBuilder viewport = frame.Child("Viewport").Fill();
    // The picture is panned by this scroll view, nested in the list's own. Without inertia the
    // picture stops where the drag ends, so the chosen crop does not slide on after the finger
    // lifts.
    auto& pan = frame.Add<ScrollView>();
    pan.Viewport = viewport;
    pan.Horizontal = true;
    pan.Vertical = true;
    pan.Inertia = false;
    // Starts at the size of the viewport, so there is nothing to pan until the scaler enlarges it.
    const UiBuilder picture = viewport.Picture("Picture").Size(ShotFrame, ShotFrame);
    pan.Content = picture;
    // The references form a chain: the screen holds the cutter, the cutter the scaler, and the
    // scaler the scroll view. That is why they are made in the opposite order.
    auto& scaler = picture.Add<PictureScaler>();
    scaler._scrollMove = pan;
    scaler._rectTransform = picture;
    auto& cutter = frame.Add<PictureCutter>();
    cutter._pictureScaler = scaler;
    cutter._image = picture;
    screen._pictureCutter = cutter;

    // Added after the frame, so it lies on top and takes the presses first. The same node is both
    // the screen's focus button and the scaler's scroll lock, so the two work on one state.
    const UiBuilder focus = holder.Child("ScreenshotFocus").Fill().TakesHits().Clickable();
    screen._screenShotFocusButton = focus;
    scaler._scrollLocker = focus;
    screen._screenBorderImage = holder.Outline(theme::Cell, theme::CellRadius).Named("Border");
    // The border above is drawn in this same colour, so the form opens looking unfocused.
    screen._inactiveScreenColor = theme::Cell;
    screen._activeScreenColor = theme::Accent;

    const UiBuilder pickRow = shotColumn.Child("PickRow").Height(theme::TouchSize).Row(theme::Gap);
    auto& picker = shotColumn.Add<ImagePicker>();
    // The picker, the scaler and the cutter must all be given this one picture, or the player
    // would frame a different image from the one that is cut.
    picker._image = picture;
    const UiBuilder pick = pickRow.Button("PickImage", "FROM GALLERY", theme::Accent).Flex();
    picker._pickImageButton = pick;
    picker._buttonText = pick.Find("Label");
    // One button has two roles, told apart by these styles. It is built with the text and colour
    // of the first, so the two places have to be changed together.
    picker._selectStyle = {.Color = theme::Accent, .Text = "FROM GALLERY"};
    picker._deleteStyle = {.Color = theme::Danger, .Text = "USE THE PREVIEW"};
    picker._gallery = gallery;
    // The scaler keeps a list of reset buttons, so another one can be added without replacing
    // this. The list takes the button component, which is why it is fetched from the node.
    scaler._resetButton.emplace_back(pickRow.IconButton("ResetScale", "reset").GetNode().RequireComponent<UiButton>());
    screen._screenShotPopup = picker;

    const UiBuilder fields = body.Child("Fields").Height(ShotFrame + 140).Flex().Column(theme::Gap);
    // The four groups take 4 * 144 = 576 of the 693 high column, which leaves 117 for the gaps.
    // Name and description are not given to the label controller; the two groups after them are,
    // so that they can come and go with the state.
    FieldWithCounter(fields, "Name", "NameField", NameLimit, screen._inputName);
    FieldWithCounter(fields, "Description", "DescriptionField", TextLimit, screen._inputDescription);
    labels._updateDescriptionRoot =
        FieldWithCounter(fields, "What's new", "ReleaseNoteField", TextLimit, screen._updateDescription).GetNode();
    labels._rejectDescriptionRoot = FieldWithCounter(fields, "Message to the moderators", "ChangeMessageField",
                                                     TextLimit, screen._unblockDescription)
                                        .GetNode();
    labels._selectedModViewRoot = selected.GetNode();

    const UiBuilder bottom = form.Child("Bottom").Height(theme::TouchSize).Row(theme::Margin);
    labels._reviewText = bottom.Paragraph("", theme::SmallText, theme::Muted).Named("Review").Flex();
    // Here all three texts differ: a rejected mod is told of its message, which is the one typed
    // into the moderators' field above.
    labels._reviewStyles = LabelStyles("Your mod is reviewed before it shows in the store",
                                       "The new revision is reviewed before it shows in the store",
                                       "Your mod is reviewed again, with your message");
    screen._actionButton = bottom.Button("PublishButton", "PUBLISH", theme::Accent).Size(320, theme::TouchSize);
    screen._labelController = labels;
    return screen;
}

// Asks with a check box before an account is deleted. Only the width of the panel is fixed; its
// height follows the content, so a longer text does not need a new size.
void BuildCheckBoxPopup(Node& root) {
    const UiBuilder screen = UiBuilder(root).Fill().Floating().OnTop(PopupOrder);
    screen.Backdrop();
    const UiBuilder panel = screen.Panel("Panel").Tint(theme::Ink).Width(PopupWidth).Column(32, 48).FitHeight();
    panel.Outline(theme::Cell, theme::PanelRadius);
    panel.Title("Delete your account?");
    panel.Paragraph("Your account and the mods you have published leave the store for good.").Aligned(Align::Top);
    auto& popup = screen.Add<PopupWithCheckBox>();
    popup._toggle = panel.Checkbox("SureToDelete", "I understand that this cannot be undone").Height(theme::TouchSize);
    const UiBuilder answers = panel.Child("Answers").Height(ButtonHeight).Row(theme::Margin);
    // Both answers flex, so they split the row evenly.
    popup._closeButton = answers.Button("KeepAccount", "KEEP IT").Height(ButtonHeight).Flex();
    popup._deleteButton = answers.Button("DeleteAccount", "DELETE", theme::Danger).Height(ButtonHeight).Flex();
}

// Asks by a long hold, with logging out offered as a way back.
void BuildSliderPopup(Node& root) {
    const UiBuilder screen = UiBuilder(root).Fill().Floating().OnTop(PopupOrder);
    screen.Backdrop();
    const UiBuilder panel = screen.Panel("Panel").Tint(theme::Ink).Width(PopupWidth).Column(32, 48).FitHeight();
    panel.Outline(theme::Cell, theme::PanelRadius);
    panel.Title("Hold to delete");
    panel.Paragraph("Hold the button until the bar is empty. You can log out instead.").Aligned(Align::Top);
    auto& popup = screen.Add<PopupWithSlider>();
    // Runs between 0 and 1 and opens full at 1, to match the text that speaks of the bar becoming
    // empty. It is not interactable, so the player cannot drag it down and has to use the hold
    // button.
    const UiBuilder gauge = panel.Slider("DeleteGauge", 0, 1, 1).Height(48);
    gauge.Get<UiSlider>().Interactable = false;
    popup._deleteSlider = gauge;
    // A plain text cell carries a SliderButton here in place of an ordinary button, since the
    // answer depends on how long it is held and not on one press.
    popup._sliderButton =
        panel.TextCell("HoldToDelete", "HOLD", theme::Danger).Height(ButtonHeight).Add<SliderButton>();
    const UiBuilder answers = panel.Child("Answers").Height(ButtonHeight).Row(theme::Margin);
    popup._logoutButton = answers.Button("LogoutInstead", "LOG OUT", theme::Cell).Height(ButtonHeight).Flex();
    popup._deleteButton = answers.Button("DeleteForGood", "DELETE", theme::Danger).Height(ButtonHeight).Flex();
}

}  // namespace

// Returns the page with its tiles still to be made: the two templates are stored for it, and
// `content` is where they go.
PublishingPage& BuildPublishingWindow(UiBuilder screen) {
    const UiBuilder root = AddPickerPanel(screen, "PublishingWindow");
    auto& page = root.Add<PublishingPage>();
    page.Type = WindowType::Publishing;
    page._infoPopup = ConfirmationPopupTemplate();
    page._buttonPrefab = MakeTemplate("PublishedModTile", BuildModTile);
    page._publishingModFilePrefab = MakeTemplate("ConstructionTile", BuildFileTile);

    const UiBuilder header = AddPickerHeader(root);
    header.Title("Publishing").Aligned(Align::Left).Flex();
    page._myModeButton = header.Button("MyMods", "MY MODS").Size(240, theme::TouchSize);
    page._addModeButton = header.Button("NewMod", "NEW MOD", theme::Accent).Size(240, theme::TouchSize);
    page._closeButton = header.IconButton("CloseButton", "close");

    const UiBuilder list =
        root.Scroller("PublishingList")
            .Fill(
                {.Left = picker::Inset, .Right = picker::Inset, .Top = picker::HeaderHeight, .Bottom = picker::Inset});
    const UiBuilder content = list.Content().Column(theme::Gap);
    // The upload form lives in this same node, beside the tiles. Code that empties the list must
    // spare the form, to which the page keeps a reference.
    page._buttonRoot = content.GetNode();
    // Hangs on the window and not on the list's column, so it takes no place among the tiles.
    page._emptyList = root.Label("You have not published a mod yet", theme::BodyText, theme::Muted)
                          .Named("NoMods")
                          .Size(900, 80)
                          .Hidden()
                          .GetNode();
    // Placed on the window, so it covers the header too and does not scroll with the form that
    // opens it.
    GalleryPopup& gallery = BuildGallery(root);
    AddModeScreen& form = BuildForm(content, page, gallery);
    // The outer scroller, and not its content, which BuildForm already had.
    form._rootRect = list;
    page._screen = form;
    return page;
}

// Builds the window in its logged-out look: the texts, the login button and the missing logo are
// what a player without an account sees.
ProfileWindow& BuildProfileWindow(UiBuilder screen) {
    const UiBuilder root = AddPickerPanel(screen, "ProfileWindow");
    auto& window = root.Add<ProfileWindow>();
    window.Type = WindowType::Authorisation;
    window.popupWithCheckBoxPrefab = CheckBoxPopupTemplate();
    window.popupWithSliderPrefab = SliderPopupTemplate();
    window._container = root.GetNode();

    const UiBuilder header = AddPickerHeader(root);
    header.Title("Profile").Aligned(Align::Left).Flex();
    window._closeButton = header.IconButton("CloseButton", "close");

    const UiBuilder body = root.Child("Body")
                               .Fill({.Left = 56, .Right = 56, .Top = picker::HeaderHeight, .Bottom = 48})
                               .Column(theme::Margin);
    // The height is the 160 of the avatar and texts plus a padding of 32 above and below: 160 + 64
    // = 224.
    const UiBuilder account = body.Child("Account").Height(224).Background(theme::Cell).Row(40, 32);
    const UiBuilder avatar = account.Child("Avatar").Size(160, 160).Background(theme::Well, 80).TakesHits(false);
    avatar.Add<ClipMask>().UsesGraphic = true;
    avatar.Icon("profile", 96, theme::Muted);
    const UiBuilder logo = avatar.Picture("Logo").Fill();
    // White with no alpha keeps the logo invisible, so the icon beneath it shows. The logo is
    // added after the icon and covers it once it is made opaque.
    logo.Get<UiImage>().Color = Color{1, 1, 1, 0};
    window.logo = logo;
    const UiBuilder texts = account.Child("Texts").Height(160).Flex().Column(8);
    window.loginName = texts.Label("Log in to the mod store", 44).Named("LoginName").Height(72).Aligned(Align::Left);
    window.description = texts
                             .Label("with your chat account, to publish and keep your mods", theme::SmallText,
                                    theme::Paper.WithAlpha(0.75f))
                             .Named("Description")
                             .Height(72)
                             .Aligned(Align::TopLeft);
    const UiBuilder login = account.Button("LoginButton", "LOGIN", Color::FromBytes(251, 195, 55)).Size(280, 96);
    window.loginButton = login;
    window.buttonName = login.Find("Label");
    // The one button serves for login and logout, so it needs two caption colours: dark on the
    // bright login colour, light for logout.
    window.loginTextColor = theme::Ink;
    window.logoutTextColor = theme::Paper;

    const UiBuilder ads = body.Setting("Personal advertising").Height(theme::TouchSize + 16);
    window._personalAds = ads.Switch("PersonalAds");
    // Takes up the free height, which pushes the deletion row to the bottom, away from the
    // everyday controls.
    body.Spacer();
    const UiBuilder deletion = body.Child("Deletion").Height(theme::TouchSize).Row();
    window.deleteAcctountButton =
        deletion.Button("DeleteAccountButton", "DELETE ACCOUNT", theme::Danger).Size(400, theme::TouchSize);
    return window;
}

// Once keeps the template after the first call, so later windows share it and do not build it
// again.
TemplatePtr CheckBoxPopupTemplate() {
    return Once([] { return MakeTemplate("PopupWithCheckBox", BuildCheckBoxPopup); });
}

TemplatePtr SliderPopupTemplate() {
    return Once([] { return MakeTemplate("PopupWithSlider", BuildSliderPopup); });
}

}  // namespace plonx
