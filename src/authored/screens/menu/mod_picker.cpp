#include "authored/screens/menu/mod_picker.h"

#include "authored/screens/menu/menu_layout.h"
#include "game/hud/menu/picker/pick_mod_window.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/menu/ui_mod_buttons.h"

namespace plonx {
namespace {

constexpr float Inset = 32;
constexpr float HeaderHeight = 136;
constexpr Vec2 TileSize{496, 544};
constexpr float TileBorder = 8;
constexpr float PictureHeight = 310;

/// A badge in the tile's top right corner.
UiBuilder Badge(UiBuilder tile, std::string name, std::string_view text, Color color) {
    const UiBuilder badge = tile.Child(std::move(name)).Size(220, 56).At(Align::TopRight, {-20, -20});
    badge.Background(color, 28).Label(text, theme::SmallText, theme::TextOn(color)).Fill(8);
    return badge;
}

void BuildTile(Node& root) {
    const UiBuilder tile = UiBuilder(root).Size(TileSize.x, TileSize.y).Background(theme::Cell).Clickable();
    auto& button = tile.Add<ModButton>();
    button._button = tile;
    const UiBuilder view = AddPictureFrame(tile, "View", PictureHeight).Dock(Align::Top, PictureHeight, TileBorder);
    button._image = view.Find("Picture");
    button._image->PreserveAspect = false;

    const UiBuilder texts = tile.Child("Texts").Fill(
        {.Left = theme::Margin, .Right = theme::Margin, .Top = PictureHeight + theme::Margin, .Bottom = theme::Gap});
    texts.Column(8);
    button._modName = texts.Label("", 40).Named("Name").Height(64).Aligned(Align::Left);
    button._description =
        texts.Label("", 28, theme::Paper.WithAlpha(0.75f)).Named("Description").Aligned(Align::TopLeft).Flex();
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
    const UiBuilder header = root.Child("Header").Dock(Align::Top, HeaderHeight).Row();
    header.Padded({.Left = Inset + TileBorder, .Right = Inset});
    window.Text = header.Title("Scenarios").Aligned(Align::Left).Flex();
    window._closeButton = header.IconButton("CloseButton", "close");

    const UiBuilder scroller = root.Scroller("Tiles", Axis::Horizontal)
                                   .Fill({.Left = Inset, .Right = Inset, .Top = HeaderHeight, .Bottom = 40});
    scroller.Find("Viewport").Pivot({0, 0.5f});
    auto& tiles = scroller.Add<UIModButtonsController>();
    tiles._initContainer = scroller.Content().Row(theme::Margin).GetNode();
    tiles._buttonTemplate = MakeTemplate("ModTile", BuildTile);
    window._buttonsController = tiles;
    return window;
}

}  // namespace plonx
