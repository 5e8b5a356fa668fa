#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// What the parts of the main menu agree on. All of them stand on one line, and leave the title above them free.
namespace menu_layout {

inline constexpr float BottomMargin = 32;
inline constexpr float PanelHeight = 736;
/// With its margin at the screen's edge.
inline constexpr float SidePanelWidth = 480;

}  // namespace menu_layout

/// What the pickers of the main menu share: their panel, header, strip of tiles and the tiles' frame.
namespace picker {

inline constexpr float Inset = 32;
inline constexpr float HeaderHeight = 136;
inline constexpr Vec2 TileSize{496, 544};
inline constexpr float TileBorder = 8;

/// A tile's parts that every picker fills in.
struct Tile {
    UiBuilder Root;
    /// The picture frame; its picture is the child "Picture".
    UiBuilder View;
    UiBuilder Name;
    UiBuilder Description;
};

}  // namespace picker

/// A picker's panel: hidden, on the menu's line to the right of the main window.
UiBuilder AddPickerPanel(UiBuilder screen, std::string name);
/// The row across the panel's top, for its title and close button.
UiBuilder AddPickerHeader(UiBuilder panel);
/// The horizontal scroller of tiles below the header.
UiBuilder AddPickerStrip(UiBuilder panel);
/// A clickable tile with a picture of this height on top, and a name and description below.
picker::Tile AddPickerTile(Node& root, float pictureHeight);

/// A rounded window onto a picture of 16:9 or 4:3, which covers it. The picture is its child "Picture".
UiBuilder AddPictureFrame(UiBuilder parent, std::string name, float height, SpritePtr picture = nullptr);

}  // namespace plonx
