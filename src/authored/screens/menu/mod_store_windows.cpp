/*
 * Builds the three windows around downloadable mods: the store, the page of downloaded mods, and
 * the notice shown in their place without a network. Each begins with the shared picker panel and
 * header and puts its content in the body below. The builders create nodes and hand them to the
 * window components, which fill in names, pictures and prices later. In the store, the list and
 * the page of a single mod lie in the same body and are linked once both exist. Store and
 * downloads also get a popup that covers them while the connection is gone.
 */
#include "authored/screens/menu/mod_store_windows.h"

#include <algorithm>

#include "authored/locations/location_library.h"
#include "authored/screens/menu/menu_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas/clip_mask.h"
#include "engine/ui/layout/layout.h"
#include "game/common/presentation/audio_controller.h"
#include "game/online/connectivity/connection_checker.h"
#include "game/online/store/downloaded_page.h"
#include "game/online/store/latest_release_view.h"
#include "game/online/store/mod_store_window.h"
#include "game/online/store/mode_view.h"

namespace plonx {

namespace {

using picker::Inset;

constexpr float TileHeight = 176;
constexpr float TilePicture = 144;
constexpr float FeaturedWidth = 432;
constexpr float FeaturedPicture = 336;
constexpr float PagePicture = 400;
constexpr float BodyBottom = 40;
constexpr const char* PlayedLocation = "Meadow";

/// Where a window's content goes, below its header.
UiBuilder AddBody(UiBuilder panel) {
    // In a panel of 736 this leaves 736 - 136 - 40 = 560 for the content.
    return panel.Child("Body").Fill({.Left = Inset, .Right = Inset, .Top = picker::HeaderHeight, .Bottom = BodyBottom});
}

/// A square window onto a screenshot, which keeps its own picture until another is set.
UiBuilder AddScreenshot(UiBuilder parent, std::string name, float side) {
    // The frame ignores hits so that a click on the picture reaches the tile around it.
    const UiBuilder frame = parent.Child(std::move(name)).Size(side, side).Background(theme::Well).TakesHits(false);
    frame.Add<ClipMask>().UsesGraphic = true;
    // The placeholder is half as wide as the frame, 72 in a tile of 144. It is added before the
    // picture, so a picture that has been set covers it.
    frame.Icon("mods", side / 2, theme::Muted).Named("Placeholder");
    // The callers look this child up by the name "Picture", so the name must stay as it is.
    frame.Picture("Picture").Fill();
    return frame;
}

/// A large icon over a title and a line of explanation, in the middle of the node.
UiBuilder AddNotice(UiBuilder node, std::string_view icon, Color iconColor, std::string_view title,
                    std::string_view text) {
    // The function works on the node it is given and returns the same one, so a caller can place
    // or hide the node first and store the result.
    node.Column(theme::Gap).Aligned(Align::Center);
    node.Icon(icon, 128, iconColor);
    node.Title(title);
    node.Paragraph(text, theme::BodyText, theme::Muted).Aligned(Align::Top);
    return node;
}

UiBuilder AddBadge(UiBuilder parent, std::string name, std::string_view text, Color color) {
    const UiBuilder badge = parent.Child(std::move(name)).Size(136, 56).Background(color, 28);
    badge.Label(text, theme::SmallText, theme::TextOn(color)).Fill(8);
    return badge;
}

// Lays out one mod in the store's list: screenshot, texts and price in a row. The whole tile is
// the button.
void BuildReleaseTile(Node& root) {
    const UiBuilder tile = UiBuilder(root).Height(TileHeight).Background(theme::Cell).Clickable();
    // Without stretching, the children keep their own heights, so the screenshot stays square and
    // the badge stays 56 high.
    tile.Row(theme::Margin, theme::Gap).StretchChildren(false);
    const UiBuilder screen = AddScreenshot(tile, "View", TilePicture);
    // The texts take the width that the picture and the badge leave over. Inside, the name has a
    // fixed height and the description gets the rest.
    const UiBuilder texts = tile.Child("Texts").Height(TilePicture).Flex().Column(8);
    auto& button = tile.Add<ModViewButton>();
    button._button = tile;
    button._icon = screen.Find("Picture");
    button._title = texts.Label("", 40).Named("Name").Height(56).Aligned(Align::Left);
    button._description =
        texts.Label("", 28, theme::Paper.WithAlpha(0.75f)).Named("Description").Aligned(Align::TopLeft).Flex();
    // The badge is built without a text, and the button keeps its label to write the price into.
    // The label is found under the default name "Label", so it must not be renamed in AddBadge.
    button._price = AddBadge(tile, "Price", "", theme::Grass).Find("Label");
}

// Unlike a store tile, this one is not clickable as a whole: only its two buttons act.
void BuildDownloadedTile(Node& root) {
    const UiBuilder tile = UiBuilder(root).Height(TileHeight).Background(theme::Cell);
    tile.Row(theme::Margin, theme::Gap).StretchChildren(false);
    const UiBuilder screen = AddScreenshot(tile, "View", TilePicture);
    const UiBuilder texts = tile.Child("Texts").Height(TilePicture).Flex().Column(8);
    auto& button = tile.Add<DownloadedModButton>();
    button._icon = screen.Find("Picture");
    button._title = texts.Label("", 40).Named("Name").Height(56).Aligned(Align::Left);
    button._description =
        texts.Label("", 28, theme::Paper.WithAlpha(0.75f)).Named("Description").Aligned(Align::TopLeft).Flex();
    const UiBuilder count = tile.Child("Downloads").Size(136, 56).Row(8);
    count.Icon("arrow_down", 40, theme::Muted);
    button._donloadCount = count.Label("", theme::SmallText, theme::Muted).Named("Count").Flex();
    // The update button is the secondary one and the delete button the main one, so mind the order
    // when wiring them.
    button._secondaryButton = tile.Button("UpdateButton", "UPDATE", theme::Blue).Width(208);
    button._mainButton = tile.Button("DeleteButton", "DELETE", theme::Danger).Width(208);
}

/// With only a few mods the list cannot page, and the buttons wait above its top, out of sight.
PageButtons& AddPageButtons(UiBuilder content) {
    // The row is exactly as wide as two buttons and the gap between them.
    const UiBuilder row = content.Child("PageButtons").Size((2 * theme::TouchSize) + theme::Gap, theme::TouchSize);
    // A positive offset from the top edge moves the row upwards, by its own height and a gap, so
    // it clears the content completely.
    row.At(Align::Top, {0, theme::TouchSize + theme::Gap}).Row(theme::Gap);
    row.Aligned(Align::Center);
    auto& buttons = row.Add<PageButtons>();
    buttons._layoutElement = row.GetNode().AddComponent<LayoutHint>();
    buttons._rectTransform = row;
    buttons._prevButton = row.IconButton("PreviousPage", "chevron_left");
    buttons._nextButton = row.IconButton("NextPage", "chevron_right");
    return buttons;
}

// Fills the left column of the body, outside the list's own node, and gives the list the parts it
// needs. It starts hidden, and the list holds the node in order to show it.
UiBuilder AddFeatured(UiBuilder body, LatestReleaseView& list) {
    const UiBuilder featured = body.Child("ModOfTheDay").Dock(Align::Left, FeaturedWidth).Background(theme::Cell);
    featured.Column(theme::Gap, theme::Margin).Aligned(Align::Top).Hidden();
    featured.Label("Mod of the day", theme::BodyText, theme::Accent).Height(48);
    // AddScreenshot has switched hits off for the frame, so making it clickable has to come
    // afterwards.
    const UiBuilder button = AddScreenshot(featured, "ModOfTheDayButton", FeaturedPicture).Clickable();
    list._featuredModObject = featured;
    list._modOfTheDayButton = button;
    list._modOfTheDayImage = button.Find("Picture");
    list._modOfTheDayName = featured.Label("", 40).Named("ModOfTheDayName").Height(64);
    return featured;
}

LatestReleaseView& AddReleaseList(UiBuilder body) {
    // The left inset is fixed, so the list keeps its place and width even while the featured mod
    // is hidden.
    const UiBuilder view = body.Child("LatestReleases").Fill({.Left = FeaturedWidth + theme::Margin});
    // The component is added before the rest because AddFeatured writes into it.
    auto& list = view.Add<LatestReleaseView>();
    AddFeatured(body, list);
    const UiBuilder scroller = view.Scroller("Releases").Fill();
    const UiBuilder content = scroller.Content().Column(theme::Gap);
    list._contentHolder = content;
    list._modViewButton = MakeTemplate("ReleaseTile", BuildReleaseTile);
    // The page buttons are children of the same content node that holds the tiles. Code that
    // empties the node must spare them.
    list._pageButtons = AddPageButtons(content);
    return list;
}

// Ties a load status to the colour and the word on the mod page's button. The entry for Unloaded
// matches how AddModPage builds that button, so the two should change together.
std::vector<ModStatusButtonData> StatusStyles() {
    return {
        {.Status = ModeLoadStatus::Unloaded, .Color = theme::Grass, .Text = "DOWNLOAD"},
        {.Status = ModeLoadStatus::Loading, .Color = theme::Muted, .Text = "LOADING"},
        {.Status = ModeLoadStatus::NeedUpdate, .Color = theme::Blue, .Text = "UPDATE"},
        {.Status = ModeLoadStatus::Ready, .Color = theme::Teal, .Text = "PLAY"},
    };
}

/// A caption and the value beside it.
Ref<UiText> AddDetail(UiBuilder column, std::string name, std::string_view caption) {
    // The row is named after the value, such as "SizeRow" around "Size". The name is moved into
    // the value's label only after this copy has been made.
    const UiBuilder row = column.Child(name + "Row").Height(40).Row(theme::Gap);
    // The fixed width of 200 lines the values up under each other from row to row.
    row.Label(caption, theme::SmallText, theme::Muted).Width(200).Aligned(Align::Left);
    return row.Label("", theme::SmallText).Named(std::move(name)).Aligned(Align::Left).Flex().Get<UiText>();
}

// Builds the page of a single mod. It fills the same body as the list and starts hidden, so the
// list is what the player sees first.
ModeView& AddModPage(UiBuilder body) {
    const UiBuilder page = body.Child("ModeView").Fill().Hidden();
    auto& view = page.Add<ModeView>();
    // The location is chosen by its name, so renaming it in the library means changing
    // PlayedLocation too.
    view._locationDataContainer = *std::ranges::find_if(
        LocationLibrary()->DataContainers, [](const auto& entry) { return entry->Data->Name == PlayedLocation; });

    const UiBuilder screen = AddScreenshot(page, "Preview", PagePicture).At(Align::TopLeft);
    view._modPreviewImage = screen.Find("Picture");

    // The details keep clear of the picture, 400 wide on the left, and of the row of actions, one
    // touch size high at the bottom.
    const UiBuilder details =
        page.Child("Details").Fill({.Left = PagePicture + theme::Margin, .Bottom = theme::TouchSize + theme::Gap});
    details.Column(8).Aligned(Align::Top);
    view._nameText = details.Label("", theme::TitleText).Named("Name").Height(56).Aligned(Align::Left);
    view._descriptionText =
        details.Label("", 28, theme::Paper.WithAlpha(0.8f)).Named("Description").Height(80).Aligned(Align::TopLeft);
    view._sizeText = AddDetail(details, "Size", "Size");
    view._releaseDateText = AddDetail(details, "ReleaseDate", "Released");
    view._lastUpdateText = AddDetail(details, "LastUpdate", "Updated");
    view._updateDescriptionText = AddDetail(details, "UpdateDescription", "What's new");
    view._authorIdText =
        details.Label("", theme::SmallText, theme::Muted).Named("AuthorId").Height(40).Aligned(Align::Left);
    view._modIdText = details.Label("", theme::SmallText, theme::Muted).Named("ModId").Height(40).Aligned(Align::Left);

    const UiBuilder actions = page.Child("Actions").Dock(Align::Bottom, theme::TouchSize).Row(theme::Gap);
    // The page only keeps this button. BuildModStoreWindow passes it on to the window, which
    // treats it as the one that closes the page.
    view._backButton = actions.IconButton("BackButton", "back").Width(theme::TouchSize);
    // The width that the back button leaves is shared by weight. With all three buttons visible
    // and 700 to share, this one gets 300 and the other two 200 each.
    const UiBuilder status = actions.Button("StatusButton", "DOWNLOAD", theme::Grass).Flex(1.5f);
    auto& statusButton = status.Add<ModStatusButton>();
    statusButton._styles = StatusStyles();
    // The status button recolours the button's own background and rewrites its label, so both come
    // from the node it sits on.
    statusButton._image = status;
    statusButton._text = status.Find("Label");
    view._modStatusButton = statusButton;
    // The view sits on the page that contains this button, so the receiver belongs to the same
    // tree as the event.
    status.Get<UiButton>().OnClick.Subscribe(&view, &ModeView::StatusButtonClicked);

    // It starts hidden, in line with the button beside it, which starts as DOWNLOAD: there is
    // nothing to delete yet.
    view._deleteButton = actions.Button("DeleteButton", "DELETE", theme::Danger).Flex().Hidden();
    const UiBuilder share = actions.Button("ShareButton", "SHARE", theme::Blue).Flex();
    view._shareButton = share;
    share.Get<UiButton>().OnClick.Subscribe(&view, &ModeView::ShareButtonClicked);
    return view;
}

/// Says that the store needs the network, over the window, for as long as there is none. Its OK closes the window.
template <class Window>
void AddOfflinePopup(UiBuilder window) {
    // The popup fills the window and is added after its content, which puts it in front. That is
    // why the callers add it last.
    const UiBuilder popup = window.Child("OfflinePopup").Fill().Hidden();
    popup.Backdrop();
    const UiBuilder panel = popup.Panel("Panel").Tint(theme::Cell).Width(720).Column(theme::Gap, 40).FitHeight();
    panel.Icon("warning", 96, theme::Accent).Height(96);
    panel.Title("No connection");
    panel.Paragraph("The mod store needs the internet.", theme::BodyText, theme::Muted).Aligned(Align::Top);
    const UiBuilder ok = panel.Button("OfflineOkButton", "OK", theme::Accent).Height(theme::TouchSize);
    // The window component must already be on this node, and its type needs a CloseWindow method.
    // Both windows that use this template add theirs first.
    ok.Get<UiButton>().OnClick.Subscribe(&window.Get<Window>(), &Window::CloseWindow);
    auto& offline = popup.Add<OfflinePopup>();
    offline._okButton = ok;
    // The checker sits on the window and not on the popup, which is hidden while there is a
    // connection.
    auto& checker = window.Add<ConnectionChecker>();
    checker._offlinePopup = offline;
    // The link goes both ways: the checker knows its popup, and the popup lists the checker.
    offline._windows.emplace_back(checker);
}

}  // namespace

ModStoreWindow& BuildModStoreWindow(UiBuilder screen, AudioController& song) {
    const UiBuilder root = AddPickerPanel(screen, "ModStoreWindow");
    auto& window = root.Add<ModStoreWindow>();
    window.Type = WindowType::ModStore;
    // The window gets the audio controller together with the store's own music, so it can play
    // that clip through it.
    window._audioController = song;
    window._modstoreAudioClip = AudioClip::Load("music/store");

    const UiBuilder header = AddPickerHeader(root);
    header.Title("Mod store").Aligned(Align::Left).Flex();
    window._latestReleaseButton = header.Button("LatestReleaseButton", "Latest", theme::Cell).Width(240);
    window._closeButton = header.IconButton("CloseButton", "close");

    const UiBuilder body = AddBody(root);
    LatestReleaseView& list = AddReleaseList(body);
    ModeView& page = AddModPage(body);
    // List and page need each other, so the link is made here, once both have been built.
    list._modeView = page;
    window._latestReleaseView = list;
    window._modeView = page;
    // The back button inside the page doubles as the window's button for closing the page, while
    // the header's button closes the whole store.
    window._modeViewCloseButton = page._backButton;
    AddOfflinePopup<ModStoreWindow>(root);
    return window;
}

// Builds the window of downloaded mods: a scrolling list filled from a template, and a notice for
// when it is empty.
DownloadedPage& BuildDownloadedPage(UiBuilder screen) {
    const UiBuilder root = AddPickerPanel(screen, "DownloadedPage");
    auto& window = root.Add<DownloadedPage>();
    window.Type = WindowType::Downloaded;

    const UiBuilder header = AddPickerHeader(root);
    header.Title("Downloaded").Aligned(Align::Left).Flex();
    window._updateAllButton = header.Button("UpdateAllButton", "UPDATE ALL", theme::Blue).Width(296);
    window._closeButton = header.IconButton("CloseButton", "close");

    const UiBuilder body = AddBody(root);
    const UiBuilder scroller = body.Scroller("Downloads").Fill();
    window._contentHolder = scroller.Content().Column(theme::Gap);
    window._modViewButton = MakeTemplate("DownloadedTile", BuildDownloadedTile);

    // The notice lies over the list's area, 64 below its top, and starts hidden. The page holds it
    // to show when there are no mods to list.
    window._emptyNotice = AddNotice(body.Child("NoDownloads").Fill({.Top = 64}).Hidden(), "mods", theme::Muted,
                                    "No mods downloaded yet", "Mods you download from the store show here.");
    AddOfflinePopup<DownloadedPage>(root);
    return window;
}

// This window is itself the message about the missing network, so it has neither a popup nor a
// connection checker. The header's close button is its only control.
NotInternetConnection& BuildNoConnectionWindow(UiBuilder screen) {
    const UiBuilder root = AddPickerPanel(screen, "NotInternetConnection");
    auto& window = root.Add<NotInternetConnection>();
    window.Type = WindowType::NotInternetConnection;

    const UiBuilder header = AddPickerHeader(root);
    header.Title("Mods").Aligned(Align::Left).Flex();
    const UiBuilder close = header.IconButton("CloseButton", "close");
    window._closeButton = close;

    AddNotice(AddBody(root), "warning", theme::Accent, "No internet connection",
              "Connect to the internet to browse, download and publish mods.");
    return window;
}

}  // namespace plonx
