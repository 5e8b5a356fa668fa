/*
 * Hands each pair of neighbouring points to the builder as a segment of its own, so four points
 * give up to three pieces.
 */
#include "engine/physics/colliders/polyline_collider.h"

#include "engine/physics/colliders/shape_builder.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void PolylineCollider::SetPoints(std::span<const Vec2> points) {
    if (std::ranges::equal(points, _points) || !CheckPoints(points, "a polyline")) {
        return;
    }
    _points.assign(points.begin(), points.end());
    Reshape();
}

void PolylineCollider::SetRadius(float radius) {
    ChangeShape(_radius, Checked(radius, _radius, 0, MaxCoordinate, "a polyline's radius"));
}

void PolylineCollider::BuildShape(ShapeBuilder& shape) const {
    // Starting at 1 keeps i - 1 in range, and gives no segments for an empty line or a single
    // point.
    for (size_t i = 1; i < _points.size(); ++i) {
        shape.AddSegment(_points[i - 1], _points[i], _radius);
    }
}

}  // namespace engine
