#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class MainWindow;
class RewardScroller;
class WindowsFacade;

/// The toggles at the left of the main menu, with the sub-menu that they share. The reward toggle opens the calendar.
MainWindow& BuildMenuStrip(UiBuilder screen, WindowsFacade& facade, RewardScroller& rewardScroller);
/// A button in the corner that leads to the community's chat, when there is an address for it. It closes the strip's
/// sub-menu first.
void BuildCommunityButton(UiBuilder screen, const MainWindow& strip);

}  // namespace plonx
