#include "authored/screens/menu/side_panel.h"

#include "authored/screens/menu/menu_layout.h"
#include "game/hud/menu/panels/main_menu_panels_controllers.h"

namespace plonx {

namespace {

constexpr float PictureHeight = 240;
constexpr float CaptionHeight = 96;
constexpr float CardBorder = 8;

struct Card {
    std::string Name;
    std::string_view Icon;
    std::string_view Picture;
    Color Color;
};

UiBuilder AddCard(const UiBuilder& column, const Card& card) {
    const UiBuilder button = column.Child(card.Name + "Button").Flex().Background(card.Color, theme::CellRadius + 4);
    AddPictureFrame(button, "View", PictureHeight, Sprite::Load(card.Picture))
        .Dock(Align::Top, PictureHeight, CardBorder);

    const Color ink = theme::TextOn(card.Color);
    const UiBuilder caption = button.Child("Caption").Dock(Align::Bottom, CaptionHeight).Row(theme::Gap, theme::Margin);
    caption.Icon(card.Icon, theme::IconSize, ink);
    caption.Label(card.Name, 40, ink).Aligned(Align::Left).Flex();
    caption.Icon("chevron_right", 40, ink);
    return button.Clickable();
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
    return panel;
}

}  // namespace plonx
