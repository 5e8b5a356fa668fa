#pragma once

#include <span>

#include "game/common/prelude.h"

namespace plonx {

/// Spreads two or more points evenly from the start to the end.
struct ConnectingToolStaticLineVisualizationJob {
    Vec2 Start;
    Vec2 End;

    void Execute(std::span<Vec2> points) const;
};

/// The same, hanging by as much as the rope is longer than the gap, deepest towards the lower end.
struct ConnectingToolAnimatedLineVisualizationJob {
    Vec2 Start;
    Vec2 End;

    /// The length of the rope. One without length is drawn straight.
    float startDistanceBetweenPoints = 0;

    void Execute(std::span<Vec2> points) const;
};

}  // namespace plonx
