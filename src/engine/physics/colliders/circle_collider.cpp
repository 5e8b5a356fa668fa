/*
 * Checks a new radius, which may be 0, with the present one to fall back on, and passes it
 * unscaled to the builder.
 */
#include "engine/physics/colliders/circle_collider.h"

#include "engine/physics/colliders/shape_builder.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    ChangeShape(_radius, Checked(radius, _radius, 0, MaxCoordinate, "a circle's radius"));
}

void CircleCollider::BuildShape(ShapeBuilder& shape) const {
    shape.AddCircle(_radius);
}

}  // namespace engine
