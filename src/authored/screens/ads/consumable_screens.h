#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// The popup that lists what an item lacks, as a window of the host. It is built active and hides itself at its start.
void BuildLockedDependenciesPopup(UiBuilder host);
/// The popup for an object whose uses are spent, likewise.
void BuildNotEnoughItemsPopup(UiBuilder host);

}  // namespace plonx
