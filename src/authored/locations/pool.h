#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace plonx {

/// A hollow in the ground with straight banks and a level floor, in world units.
struct Basin {
    float LeftRim = 0;
    float RightRim = 0;
    float Depth = 0;
    /// How far each bank runs sideways on its way down.
    float BankWidth = 0;

    /// Its corners from left to right, for the terrain's relief.
    std::vector<Vec2> Relief() const;
};

/// Fills a basin of the environment almost to its rim.
void AddWater(Node& root, const Basin& basin);
/// Lava bears more than water does, spits, and sets fire to what it touches.
void AddLava(Node& root, const Basin& basin);

}  // namespace plonx
