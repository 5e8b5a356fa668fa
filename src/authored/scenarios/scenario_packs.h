#pragma once

#include <vector>

#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

/// The packs in rotation: one for each kind of scenario, each a ring of two slots of two days.
std::vector<ScenarioPackHolder> ScenarioPacks();

}  // namespace plonx
