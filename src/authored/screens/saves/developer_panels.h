#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class SavePanel;

/// With the debug switch on, adds the buttons for saving and loading and the rewind's panel to the window host, and the
/// list of saves to the screen above it.
void BuildDeveloperSavePanels(UiBuilder windows, UiBuilder screen, SavePanel& savePanel);

}  // namespace plonx
