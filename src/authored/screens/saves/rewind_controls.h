#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// Adds the cell "RewindButton", of the usual touch size, for the caller to place.
UiBuilder BuildRewindButton(UiBuilder parent);

}  // namespace plonx
