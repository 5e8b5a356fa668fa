/*
 * Builds the column of cards at the bottom right of the menu and hands their buttons to one
 * MainMenuPanelsControllers on the panel's root. Two large cards come first, then a row with two
 * scenario tiles. The helpers only make the nodes and fill in the fields, and nothing here says
 * what a tap does.
 */
#include "authored/screens/menu/side_panel.h"

#include "authored/screens/menu/menu_layout.h"
#include "game/hud/menu/panels/main_menu_panels_controllers.h"
#include "game/hud/menu/panels/scenario_panel_button.h"

namespace plonx {

namespace {

constexpr float PictureHeight = 140;
constexpr float TileRowHeight = 200;
constexpr float CaptionHeight = 96;
constexpr float CardBorder = 8;

// Icon and Picture are views, so the text behind them must outlive the card. The literals passed
// below do.
struct Card {
    std::string Name;
    std::string_view Icon;
    std::string_view Picture;
    Color Color;
};

// The name serves twice: "Sandbox" gives the node "SandboxButton" and the caption "Sandbox".
// Renaming a card therefore renames its node too.
UiBuilder AddCard(const UiBuilder& column, const Card& card) {
    const UiBuilder button = column.Child(card.Name + "Button").Flex().Background(card.Color, theme::CellRadius + 4);
    AddPictureFrame(button, "View", PictureHeight, Sprite::Load(card.Picture))
        .Dock(Align::Top, PictureHeight, CardBorder);

    // Derived from the card's own colour, because the cards differ in colour and a fixed ink might
    // not show on both.
    const Color ink = theme::TextOn(card.Color);
    const UiBuilder caption = button.Child("Caption").Dock(Align::Bottom, CaptionHeight).Row(theme::Gap, theme::Margin);
    caption.Icon(card.Icon, theme::IconSize, ink);
    caption.Label(card.Name, 40, ink).Aligned(Align::Left).Flex();
    caption.Icon("chevron_right", 40, ink);
    return button.Clickable();
}

/// A tile that starts the next level of one kind of scenario, with its slot's picture and whether it is finished.
ScenarioPanelButton& AddScenarioTile(const UiBuilder& row, std::string name, ScenarioType type) {
    const UiBuilder button = row.Child(name + "Tile").Flex().Background(theme::Cell, theme::CellRadius + 4).Clickable();
    auto& tile = button.Add<ScenarioPanelButton>();
    tile.ScenarioType = type;
    tile.button = button;
    // The picture takes 200 - 64 = 136 and the caption 56, which leaves 8 of the row's height, as
    // much as CardBorder. Change these numbers together.
    const UiBuilder view =
        AddPictureFrame(button, "View", TileRowHeight - 64).Dock(Align::Top, TileRowHeight - 64, CardBorder);
    tile._graphics = view.Find("Picture");
    const UiBuilder caption = button.Child("Caption").Dock(Align::Bottom, 56).Row(8, theme::Gap);
    caption.Label(name, theme::SmallText).Aligned(Align::Left).Flex();
    tile.inProgressStateView = caption.Icon("play", 32, theme::Accent).Named("InProgress").GetNode();
    // A new tile shows the "play" mark. Both marks exist from the start, so a change of state only
    // has to swap which one is visible.
    tile.finishedStateView = caption.Icon("check", 32, theme::Grass).Named("Finished").Hidden().GetNode();
    return tile;
}

}  // namespace

MainMenuPanelsControllers& BuildSidePanel(UiBuilder screen) {
    const UiBuilder root = screen.Child("SidePanel")
                               .Size(menu_layout::SidePanelWidth, menu_layout::PanelHeight)
                               .At(Align::BottomRight, {0, menu_layout::BottomMargin});
    const UiBuilder cards =
        root.Panel("Cards").Tint(theme::Ink).Fill({.Right = theme::Margin}).Column(theme::Gap, theme::Gap);

    auto& panel = root.Add<MainMenuPanelsControllers>();
    panel._sandboxButton = AddCard(cards, {"Sandbox", "sandbox", "locations/meadow", theme::Accent});
    panel._presetsButton = AddCard(cards, {"Presets", "presets", "screens/presets_card", theme::Cell});
    const UiBuilder scenarios = cards.Child("Scenarios").Height(TileRowHeight).Row(theme::Gap).StretchChildren();
    // The first argument is just the caption and the node's name. The type decides the scenario,
    // so the tile that reads "Saucer" stands for ScenarioType::Cow.
    panel._scenarioButtons = {AddScenarioTile(scenarios, "Saucer", ScenarioType::Cow),
                              AddScenarioTile(scenarios, "Slingshot", ScenarioType::Slingshot)};
    return panel;
}

}  // namespace plonx
