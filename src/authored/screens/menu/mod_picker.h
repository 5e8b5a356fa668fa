#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class PickModWindow;

/// The hidden window with a tile for each kind of scenario.
PickModWindow& BuildModPicker(UiBuilder screen);

}  // namespace plonx
