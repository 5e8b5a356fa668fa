#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class WeaponAimPanel;

/// The hidden gauge at the bottom of a location's screen. It takes no hits.
WeaponAimPanel& BuildAimGauge(UiBuilder host);

}  // namespace plonx
