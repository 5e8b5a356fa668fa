#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class MainMenuPanelsControllers;

/// The cards at the right of the main menu, which lead straight to the locations and to the presets.
MainMenuPanelsControllers& BuildSidePanel(UiBuilder screen);

}  // namespace plonx
