#pragma once

#include "authored/screens/kit/ui_builder.h"
#include "game/input_ui/windows/gui_visible_window.h"

namespace plonx {
class SizeFollower;
}

/// The measures and pieces that the panels of the HUD share.
namespace plonx::hud {

/// From the edges of the screen to the HUD, between two of its panels, and from a panel's edge to its cells.
inline constexpr float Edge = 16;
inline constexpr float Seam = 8;
inline constexpr float Inset = 8;
/// Follows the corners of the cells inside.
inline constexpr float Radius = theme::CellRadius + Inset;

/// The main list runs down the left edge, below the logo.
inline constexpr float RailCell = 112;
inline constexpr float RailWidth = RailCell + (2 * Inset);
inline constexpr float RailTop = Edge + RailWidth + Seam;
/// Where the panels begin that open beside it.
inline constexpr float BesideRail = Edge + RailWidth + Seam;

/// A dark panel for cells.
inline UiBuilder Tray(UiBuilder parent, std::string name) {
    return parent.Child(std::move(name)).Background(theme::Panel, Radius);
}

/// A point to hang things on whose places are given as local positions.
inline UiBuilder Peg(UiBuilder parent, std::string name, Align place, Vec2 offset) {
    return parent.Child(std::move(name)).Size(0, 0).At(place, offset);
}

/// Gives a cell an icon with a caption of so many lines below it: its children "Icon" and "Label".
UiBuilder Captioned(UiBuilder cell, std::string_view icon, std::string_view caption, int lines = 1);

/// Lets others find the node's fade group as that area of the HUD.
inline void AnnounceAs(UiBuilder group, GUIVisibleWindow::WindowType area) {
    auto& marker = group.Add<GUIVisibleWindow>();
    marker._currentWindow = area;
    marker._currentCanvasGroup = group;
}

/// Makes a length of the node follow that of the leader; see `SizeFollower`.
SizeFollower& Follow(UiBuilder follower, Axis axis, UiBuilder leader, float extra = 0);

}  // namespace plonx::hud
