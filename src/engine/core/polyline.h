#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Replaces the content of `kept` by those points of an open path, both ends among them, that stay within `tolerance`
/// of it (Ramer-Douglas-Peucker).
void SimplifyPolyline(std::span<const Vec2> path, float tolerance, std::vector<Vec2>& kept);

}  // namespace engine
