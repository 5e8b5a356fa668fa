/*
 * Builds the hidden window in which a location, preset or save is picked, and connects its parts
 * to PickLocationWindow. The strip starts without tiles: its controller is given the templates for
 * a tile and a lock overlay, the library of locations and the row to fill. The notice for an empty
 * list is a separate node, which the window can show in place of tiles.
 */
#include "authored/screens/menu/location_picker.h"

#include "authored/locations/location_library.h"
#include "authored/screens/menu/menu_layout.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/picker/preset_locker.h"
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"

namespace plonx {

namespace {

using picker::Inset;
/// With the tile's width less its border, the shape of a save's picture.
constexpr float PictureHeight = 360;

// Adds a second picture over the one from the shared tile, so that a location can have a
// background and an image.
void BuildTile(Node& root) {
    const picker::Tile parts = AddPickerTile(root, PictureHeight);
    const UiBuilder tile = parts.Root;
    auto& button = tile.Add<UILocationLoaderButton>();
    button.LocationButton = tile;

    // Renamed before the next picture is added, so that only one child of the view is called
    // "Picture".
    const UiBuilder background = parts.View.Find("Picture").Named("Background");
    button.BackgroundImage = background;
    // Takes its width from the background, which the frame makes 16:9: 360 * 16 / 9 = 640.
    button.LocationImage = parts.View.Picture("Picture").Size(background.Rectangle().Width(), PictureHeight);
    button.LocationName = parts.Name;
    button.LocationDescription = parts.Description;

    button.CloseButton =
        tile.IconButton("DeleteButton", "trash", theme::Danger).At(Align::TopRight, Vec2(-theme::Margin));
}

/// Lies over a locked tile: a padlock on the dimmed picture, and a strip that offers the unlock. Unlocking, the strip
/// drops away and the padlock swells and fades.
void BuildLockOverlay(Node& root) {
    // Has the exact size of a tile and is clipped, so the strip vanishes at the edge as it drops.
    const UiBuilder overlay = UiBuilder(root).Size(picker::TileSize.x, picker::TileSize.y).Clipped();
    overlay.Background(theme::Ink.WithAlpha(0.6f)).Clickable();
    auto& locker = overlay.Add<PresetLocker>();
    locker._button = overlay;
    // Moved down by (360 - 176) / 2 = 92, which leaves as much room below the padlock as above it
    // within the picture's height.
    locker._lock = overlay.Icon("lock", 176, theme::Accent).At(Align::Top, {0, -(PictureHeight - 176) / 2});
    const UiBuilder bait = overlay.Child("Bait").Dock(Align::Bottom, 104, picker::TileBorder);
    bait.Background(theme::Accent).Row(theme::Gap, theme::Margin).Aligned(Align::Center);
    bait.Icon("play", theme::IconSize, theme::Ink);
    bait.Label("Unlock", theme::TitleText, theme::Ink).Width(220);
    locker._bait = bait;
}

UILocationLoaderButtonsController& AddStrip(const UiBuilder& window) {
    const UiBuilder scroller = AddPickerStrip(window);

    auto& strip = scroller.Add<UILocationLoaderButtonsController>();
    strip.ButtonsParent = scroller.Content().Row(theme::Margin);
    strip.ButtonPrefab = MakeTemplate("LocationTile", BuildTile);
    strip.ConfirmationPopupPrefab = ConfirmationPopupTemplate();
    strip.LockOverlayPrefab = MakeTemplate("LockOverlay", BuildLockOverlay);
    strip._locationDataLibrary = LocationLibrary();
    return strip;
}

// Returns the whole notice, so that showing or hiding it takes the icon and both texts along.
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
    // Only a starting title; the window keeps the label and can change it.
    window.Text = header.Title("play your preset").Aligned(Align::Left).Flex();
    window._closeButton = header.IconButton("CloseButton", "close");
    window.UILocationLoaderButtonsController = AddStrip(root);
    window.NoSavedText = AddNoSavesNotice(root);
    return window;
}

}  // namespace plonx
