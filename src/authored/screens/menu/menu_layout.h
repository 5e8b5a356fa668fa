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

/// A picker's panel: hidden, on the menu's line to the right of the main window.
UiBuilder AddPickerPanel(UiBuilder screen, std::string name);

/// A rounded window onto a picture of 16:9 or 4:3, which covers it. The picture is its child "Picture".
UiBuilder AddPictureFrame(UiBuilder parent, std::string name, float height, SpritePtr picture = nullptr);

}  // namespace plonx
