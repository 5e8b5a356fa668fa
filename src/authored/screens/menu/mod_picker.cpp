/*
 * Builds the hidden window in which the player picks a kind of scenario. ScenarioMods supplies the
 * data, BuildTile the look of one tile, and BuildModPicker hands both to the window and its
 * buttons controller. The tiles themselves are not made here: the controller gets a template and
 * the row to put them in.
 */
#include "authored/screens/menu/mod_picker.h"

#include "authored/screens/menu/menu_layout.h"
#include "game/hud/menu/picker/pick_mod_window.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/menu/ui_mod_buttons.h"

namespace plonx {
namespace {

// Of a tile's height of 544 this leaves 234 for the border, name and description.
constexpr float PictureHeight = 310;

/// A badge in the tile's top right corner.
UiBuilder Badge(UiBuilder tile, std::string name, std::string_view text, Color color) {
    // The negative offset moves the badge inwards from the corner. Its radius of 28 is half its
    // height, which makes the ends round.
    const UiBuilder badge = tile.Child(std::move(name)).Size(220, 56).At(Align::TopRight, {-20, -20});
    badge.Background(color, 28).Label(text, theme::SmallText, theme::TextOn(color)).Fill(8);
    return badge;
}

void BuildTile(Node& root) {
    const picker::Tile parts = AddPickerTile(root, PictureHeight);
    const UiBuilder tile = parts.Root;
    auto& button = tile.Add<ModButton>();
    button._button = tile;
    button._image = parts.View.Find("Picture");
    button._image->PreserveAspect = false;
    button._modName = parts.Name;
    button._description = parts.Description;
    // Both badges take the same spot and start hidden. Showing both would lay one over the other.
    button.inProgressStateView = Badge(tile, "InProgress", "In progress", theme::Accent).Hidden().GetNode();
    button.finishedStateView = Badge(tile, "Finished", "Finished", theme::Grass).Hidden().GetNode();
}

std::shared_ptr<ModDataContainer> Mod(std::string name, std::string description, ScenarioType type,
                                      bool isComingSoon = false, SpritePtr icon = nullptr) {
    return std::make_shared<ModDataContainer>(ModDataContainer{.ModIcon = std::move(icon),
                                                               .ModName = std::move(name),
                                                               .ModDescription = std::move(description),
                                                               .IsComingSoon = isComingSoon,
                                                               .ScenarioType = type});
}

std::shared_ptr<ModsDataLibrary> ScenarioMods() {
    // Every call makes a new library, so the window shares its list with nobody else. The last
    // entry has no scenario type and is marked as coming soon, and it is the one that brings its
    // own picture.
    auto library = std::make_shared<ModsDataLibrary>();
    library->WindowText = "Scenarios";
    library->ModData = {
        Mod("Saucer", "Fly a flying saucer and beam the herd aboard before the farm wakes.", ScenarioType::Cow),
        Mod("Slingshot", "Pull back, aim along the dots and knock down every target.", ScenarioType::Slingshot),
        Mod("Coming soon", "A new kind of level is on its way.", ScenarioType::None, true,
            Sprite::Load("scenarios/preview_coming_soon")),
    };
    return library;
}

}  // namespace

PickModWindow& BuildModPicker(UiBuilder screen) {
    const UiBuilder root = AddPickerPanel(screen, "PickModWindow");

    auto& window = root.Add<PickModWindow>();
    window.Type = WindowType::PickScenarioWindow;
    window._modsDataLibrary = ScenarioMods();
    const UiBuilder header = AddPickerHeader(root);
    // The flexible title takes up the free width and so pushes the close button to the right end.
    window.Text = header.Title("Scenarios").Aligned(Align::Left).Flex();
    window._closeButton = header.IconButton("CloseButton", "close");

    const UiBuilder scroller = AddPickerStrip(root);
    auto& tiles = scroller.Add<UIModButtonsController>();
    tiles._initContainer = scroller.Content().Row(theme::Margin).GetNode();
    // The template keeps the builder function, so a change to BuildTile reaches all tiles of this
    // window.
    tiles._buttonTemplate = MakeTemplate("ModTile", BuildTile);
    window._buttonsController = tiles;
    return window;
}

}  // namespace plonx
