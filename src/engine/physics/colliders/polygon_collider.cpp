/*
 * Cuts an outline into convex pieces once, when its points change, and hands the stored pieces to
 * the builder at each rebuild.
 */
#include "engine/physics/colliders/polygon_collider.h"

#include "engine/core/log.h"
#include "engine/physics/colliders/shape_builder.h"
#include "engine/physics/geometry/outline.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void PolygonCollider::SetPoints(std::span<const Vec2> points) {
    if (std::ranges::equal(points, _points) || !CheckPoints(points, "an outline")) {
        return;
    }
    _points = std::vector(points.begin(), points.end());
    _pieces = Decompose(_points);
    // The points are kept even when no piece comes of them. An empty outline has no pieces either,
    // but gets no warning.
    if (_pieces.empty() && !_points.empty()) {
        Log::Warning("Physics cannot take an outline without area");
    }
    Reshape();
}

void PolygonCollider::BuildShape(ShapeBuilder& shape) const {
    for (const Convex& piece : _pieces) {
        shape.AddPolygon(piece);
    }
}

}  // namespace engine
