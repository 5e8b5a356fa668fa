#pragma once

#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"

namespace plonx {

/// Every scenario level's scene has exactly one: it tells which kind the scene plays. A location without one is a
/// sandbox.
class Scenario : public Component {
public:
    virtual plonx::ScenarioType ScenarioType() const = 0;
};

}  // namespace plonx
