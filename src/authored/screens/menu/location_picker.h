#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class PickLocationWindow;

/// The hidden window with the strip of locations, presets or saves.
PickLocationWindow& BuildLocationPicker(UiBuilder screen);

}  // namespace plonx
