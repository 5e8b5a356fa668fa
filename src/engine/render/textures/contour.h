#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/polygon.h"

namespace engine {

class Texture;

/// A closed path whose last point joins its first.
using Contour = std::vector<Vec2>;

/// The edges of a texture's patches that are at least half opaque, in pixels, anticlockwise, the largest first.
/// Holes are left out.
std::vector<Contour> TraceContours(const Texture& texture);

/// Fewer points that stay within `tolerance` of the contour.
Contour SimplifyContour(const Contour& contour, float tolerance);

/// The anticlockwise convex hull of pixel positions, with its least telling corners cut off until at most `maxPoints`
/// are left.
Contour ConvexHull(std::vector<Vec2> points, std::size_t maxPoints);

}  // namespace engine
