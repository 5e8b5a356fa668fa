#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class EquipmentGUI;

/// Adds the window in which a character is dressed and armed to a location's window host.
EquipmentGUI& BuildEquipmentWindow(UiBuilder host);

}  // namespace plonx
