#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

/// Adds the picker of scene views and the tabs of wind, rain and snow to a column that is at least 720 wide.
/// It must be in a location's scene.
void BuildEnvironmentSettings(const UiBuilder& column);

}  // namespace plonx
