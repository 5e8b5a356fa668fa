#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class MainWindow;
class WindowsFacade;

/// The toggles at the left of the main menu, with the sub-menu that they share.
MainWindow& BuildMenuStrip(UiBuilder screen, WindowsFacade& facade);
/// A button in the corner that leads to the community's chat, when there is an address for it. It closes the strip's
/// sub-menu first.
void BuildCommunityButton(UiBuilder screen, const MainWindow& strip);

}  // namespace plonx
