#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

class LocationEnvironment;
struct LocationGridStepsSettings;

/// The size of every sandbox location. Unseen walls and a ceiling keep things inside it.
inline constexpr Vec2 SandboxSize{120, 80};

/// Makes a node the environment of a location: ground, walls, grid and the ornaments of every look.
/// `relief` is where the ground leaves its usual height of 0: corners from left to right, the first and last at 0.
void BuildTerrain(Node& root, const std::vector<Vec2>& relief = {});
/// The same with an environment of a kind of its own, already on the root.
void BuildTerrain(Node& root, LocationEnvironment& environment, const std::vector<Vec2>& relief = {});

/// The spacings of the grid that the settings offer, "off" first.
std::shared_ptr<LocationGridStepsSettings> GridStepChoices();

}  // namespace plonx
