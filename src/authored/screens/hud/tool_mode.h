#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// Adds the window "ToolBorderLayer": the frame of tool mode, with its tips, the team buttons and the undo panel.
void BuildToolBorder(UiBuilder host);

/// The menu of the layer tool, below the top left corner of its parent.
void BuildLayerMenu(UiBuilder parent);

}  // namespace plonx
