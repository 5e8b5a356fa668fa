#pragma once

#include "engine/scene/scene.h"

namespace plonx {

inline constexpr const char* CowScenarioSceneName = "CowScenarioScene";
inline constexpr const char* SlingshotScenarioSceneName = "SlingshotScenarioScene";

/// The scene of a scenario level: a location's, with the scenario HUD in place of the sandbox's.
void BuildCowScenarioScene(Scene& scene);
void BuildSlingshotScenarioScene(Scene& scene);

}  // namespace plonx
