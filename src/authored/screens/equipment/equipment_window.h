#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// Adds the window in which a character is dressed and armed to a location's window host.
void BuildEquipmentWindow(UiBuilder host);

}  // namespace plonx
