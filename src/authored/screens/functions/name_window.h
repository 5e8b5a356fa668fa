#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// The window in which an object is given a name.
void BuildNameWindow(UiBuilder windows);

}  // namespace plonx
