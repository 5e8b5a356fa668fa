/*
 * Lays an icon over its caption in a cell, and ties one node's length to another's.
 */
#include "authored/screens/hud/hud_layout.h"

#include "game/hud/panels/size_follower.h"

namespace plonx::hud {

UiBuilder Captioned(UiBuilder cell, std::string_view icon, std::string_view caption, int lines) {
    constexpr float LineHeight = 30;
    const float captionHeight = LineHeight * static_cast<float>(lines);
    // With one line the caption spans 8 to 38 above the cell's bottom and the icon stops at 44.
    cell.Icon(icon).Fill({.Top = 12, .Bottom = captionHeight + 14});
    cell.Label(caption, theme::SmallText).Between({0, 0}, {1, 0}, {4, 4, -captionHeight - 8, 8});
    return cell;
}

SizeFollower& Follow(UiBuilder follower, Axis axis, UiBuilder leader, float extra) {
    auto& rule = follower.Add<SizeFollower>();
    rule.Leader = leader;
    rule.Direction = axis;
    rule.Extra = extra;
    return rule;
}

}  // namespace plonx::hud
