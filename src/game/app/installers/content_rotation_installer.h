#pragma once

#include <vector>

#include "game/common/prelude.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

/// Binds the rotation of scenario packs, made here with the authored packs so that it exists from installation on.
struct ContentRotationInstaller {
    std::vector<ScenarioPackHolder> _scenarioPackHolders;

    void Install(Container& container) const;
};

}  // namespace plonx
