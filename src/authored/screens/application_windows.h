#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// The window host that lasts for the whole run, above every scene's: the drag layer and, on top, the pointer layer.
/// It must register before any other host.
void BuildApplicationWindows(Node& node);

}  // namespace plonx
