#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class GameGUI;

/// Adds a location's HUD to its window host: the windows "GameGUI" and "ToolBorderLayer".
GameGUI& BuildHud(UiBuilder host);

}  // namespace plonx
