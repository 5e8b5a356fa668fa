#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

// Each fills the column of one page of the settings popup.

/// The size of the interface, the light and the grid.
void BuildGraphicsOptions(const UiBuilder& column);
/// How weapons are fired.
void BuildControlOptions(const UiBuilder& column);
void BuildSoundOptions(const UiBuilder& column);

}  // namespace plonx
