#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class MainWindow;
class WindowsFacade;

/// The toggles at the left of the main menu, with the sub-menu that they share.
MainWindow& BuildMenuStrip(UiBuilder screen, WindowsFacade& facade);

}  // namespace plonx
