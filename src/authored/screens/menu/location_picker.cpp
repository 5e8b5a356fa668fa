#include "authored/screens/menu/location_picker.h"

#include "authored/locations/location_library.h"
#include "authored/screens/menu/menu_layout.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"

namespace plonx {

namespace {

using picker::Inset;
/// With the tile's width less its border, the shape of a save's picture.
constexpr float PictureHeight = 360;

void BuildTile(Node& root) {
    const picker::Tile parts = AddPickerTile(root, PictureHeight);
    const UiBuilder tile = parts.Root;
    auto& button = tile.Add<UILocationLoaderButton>();
    button.LocationButton = tile;

    const UiBuilder background = parts.View.Find("Picture").Named("Background");
    button.BackgroundImage = background;
    button.LocationImage = parts.View.Picture("Picture").Size(background.Rectangle().Width(), PictureHeight);
    button.LocationName = parts.Name;
    button.LocationDescription = parts.Description;

    button.CloseButton =
        tile.IconButton("DeleteButton", "trash", theme::Danger).At(Align::TopRight, Vec2(-theme::Margin));
}

UILocationLoaderButtonsController& AddStrip(const UiBuilder& window) {
    const UiBuilder scroller = AddPickerStrip(window);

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
    const UiBuilder header = AddPickerHeader(root);
    window.Text = header.Title("play your preset").Aligned(Align::Left).Flex();
    window._closeButton = header.IconButton("CloseButton", "close");
    window.UILocationLoaderButtonsController = AddStrip(root);
    window.NoSavedText = AddNoSavesNotice(root);
    return window;
}

}  // namespace plonx
