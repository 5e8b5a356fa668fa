#include "authored/screens/menu/location_picker.h"

#include "authored/locations/location_library.h"
#include "authored/screens/menu/menu_layout.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"

namespace plonx {

namespace {

constexpr float Inset = 32;
constexpr float HeaderHeight = 136;
constexpr Vec2 TileSize{496, 544};
constexpr float TileBorder = 8;
/// With the tile's width less its border, the shape of a save's picture.
constexpr float PictureHeight = 360;

void BuildTile(Node& root) {
    const UiBuilder tile = UiBuilder(root).Size(TileSize.x, TileSize.y).Background(theme::Cell).Clickable();
    auto& button = tile.Add<UILocationLoaderButton>();
    button.LocationButton = tile;

    const UiBuilder view = AddPictureFrame(tile, "View", PictureHeight).Dock(Align::Top, PictureHeight, TileBorder);
    const UiBuilder background = view.Find("Picture").Named("Background");
    button.BackgroundImage = background;
    button.LocationImage = view.Picture("Picture").Size(background.Rectangle().Width(), PictureHeight);

    const UiBuilder texts = tile.Child("Texts").Fill(
        {.Left = theme::Margin, .Right = theme::Margin, .Top = PictureHeight + theme::Margin, .Bottom = theme::Gap});
    texts.Column(8);
    button.LocationName = texts.Label("", 40).Named("Name").Height(64).Aligned(Align::Left);
    button.LocationDescription =
        texts.Label("", 28, theme::Paper.WithAlpha(0.75f)).Named("Description").Aligned(Align::TopLeft).Flex();

    button.CloseButton =
        tile.IconButton("DeleteButton", "trash", theme::Danger).At(Align::TopRight, Vec2(-theme::Margin));
}

UILocationLoaderButtonsController& AddStrip(const UiBuilder& window) {
    const UiBuilder scroller = window.Scroller("Tiles", Axis::Horizontal)
                                   .Fill({.Left = Inset, .Right = Inset, .Top = HeaderHeight, .Bottom = 40});
    scroller.Find("Viewport").Pivot({0, 0.5f});

    auto& strip = scroller.Add<UILocationLoaderButtonsController>();
    strip.ButtonsParent = scroller.Content().Row(theme::Margin);
    strip.ButtonPrefab = MakeTemplate("LocationTile", BuildTile);
    strip.ConfirmationPopupPrefab = ConfirmationPopupTemplate();
    strip._locationDataLibrary = LocationLibrary();
    return strip;
}

UiBuilder AddNoSavesNotice(const UiBuilder& window) {
    const UiBuilder notice = window.Child("NoSaves").Fill({.Left = Inset, .Right = Inset, .Top = 64}).Hidden();
    notice.Column().Aligned(Align::Center);
    notice.Icon("save", 128, theme::Muted);
    notice.Title("No saved scenes yet");
    notice.Paragraph("Build something, then choose Save in the settings.", theme::BodyText, theme::Muted)
        .Aligned(Align::Top);
    return notice;
}

}  // namespace

PickLocationWindow& BuildLocationPicker(UiBuilder screen) {
    const UiBuilder root = AddPickerPanel(screen, "PickLocationWindow");

    auto& window = root.Add<PickLocationWindow>();
    window.Type = WindowType::PickLocation;
    const UiBuilder header = root.Child("Header").Dock(Align::Top, HeaderHeight).Row();
    header.Padded({.Left = Inset + TileBorder, .Right = Inset});
    window.Text = header.Title("play your preset").Aligned(Align::Left).Flex();
    window._closeButton = header.IconButton("CloseButton", "close");
    window.UILocationLoaderButtonsController = AddStrip(root);
    window.NoSavedText = AddNoSavesNotice(root);
    return window;
}

}  // namespace plonx
