#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// A location's settings popup, over the windows that its host has so far. The scene must bind a `SavePanel`.
void BuildSettingsPopup(UiBuilder host);

}  // namespace plonx
