/*
 * Holds the pieces that the picker windows share: a hidden panel, its header, a sideways strip and
 * a tile with a framed picture. Callers nest them in that order and attach their own components.
 */
#include "authored/screens/menu/menu_layout.h"

#include "engine/ui/canvas/clip_mask.h"
#include "game/hud/menu/windows/main_window.h"

namespace plonx {

UiBuilder AddPickerPanel(UiBuilder screen, std::string name) {
    const UiBuilder panel = screen.Panel(std::move(name)).Tint(theme::Ink).Hidden();
    // Anchored along the bottom edge of the screen. The negative top inset lifts the upper edge
    // above that line, so the panel is PanelHeight high whatever the screen's height.
    panel.Between({0, 0}, {1, 0},
                  {.Left = MainWindow::VIEWPORT_WIDTH,
                   .Right = theme::Margin,
                   .Top = -menu_layout::BottomMargin - menu_layout::PanelHeight,
                   .Bottom = menu_layout::BottomMargin});
    return panel;
}

UiBuilder AddPickerHeader(UiBuilder panel) {
    const UiBuilder header = panel.Child("Header").Dock(Align::Top, picker::HeaderHeight).Row();
    // The tile border is added so that the title lines up with the pictures and not with the
    // tiles' outer edge.
    header.Padded({.Left = picker::Inset + picker::TileBorder, .Right = picker::Inset});
    return header;
}

UiBuilder AddPickerStrip(UiBuilder panel) {
    const UiBuilder scroller =
        panel.Scroller("Tiles", Axis::Horizontal)
            .Fill({.Left = picker::Inset, .Right = picker::Inset, .Top = picker::HeaderHeight, .Bottom = 40});
    scroller.Find("Viewport").Pivot({0, 0.5f});
    return scroller;
}

picker::Tile AddPickerTile(Node& root, float pictureHeight) {
    const UiBuilder tile =
        UiBuilder(root).Size(picker::TileSize.x, picker::TileSize.y).Background(theme::Cell).Clickable();
    const UiBuilder view =
        AddPictureFrame(tile, "View", pictureHeight).Dock(Align::Top, pictureHeight, picker::TileBorder);
    // Starts a margin below the picture's height, so a taller picture leaves less room for the
    // description, which flexes.
    const UiBuilder texts = tile.Child("Texts").Fill(
        {.Left = theme::Margin, .Right = theme::Margin, .Top = pictureHeight + theme::Margin, .Bottom = theme::Gap});
    texts.Column(8);
    const UiBuilder name = texts.Label("", 40).Named("Name").Height(64).Aligned(Align::Left);
    const UiBuilder description =
        texts.Label("", 28, theme::Paper.WithAlpha(0.75f)).Named("Description").Aligned(Align::TopLeft).Flex();
    return {.Root = tile, .View = view, .Name = name, .Description = description};
}

UiBuilder AddPictureFrame(UiBuilder parent, std::string name, float height, SpritePtr picture) {
    const UiBuilder frame = parent.Child(std::move(name)).Height(height).Background(theme::Well).TakesHits(false);
    frame.Add<ClipMask>().UsesGraphic = true;
    // The width follows from the height as 16:9, so 360 gives 640; the mask cuts off what exceeds
    // the frame.
    frame.Picture("Picture", std::move(picture)).Size(height * 16 / 9, height);
    return frame;
}

}  // namespace plonx
