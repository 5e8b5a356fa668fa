#pragma once

#include <span>
#include <vector>

#include "engine/core/polygon.h"
#include "engine/physics/geometry/convex.h"

namespace engine {

/// Cuts a closed outline, concave or not and in either winding, into few convex polygons.
/// An outline that crosses itself is covered only in part; one without area gives nothing.
std::vector<Convex> Decompose(std::span<const Vec2> outline);

}  // namespace engine
