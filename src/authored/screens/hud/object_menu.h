#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class ObjectMenuPanel;

/// The menu of the selection, along the bottom of its parent.
ObjectMenuPanel& BuildObjectMenu(UiBuilder parent);

}  // namespace plonx
