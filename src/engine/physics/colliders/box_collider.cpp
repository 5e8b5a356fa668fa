/*
 * Checks a new size, with the present one to fall back on, and describes the box to the builder as
 * one polygon.
 */
#include "engine/physics/colliders/box_collider.h"

#include "engine/physics/colliders/shape_builder.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    ChangeShape(_size, Checked(size, _size, MaxCoordinate, "a box's size"));
}

void BoxCollider::BuildShape(ShapeBuilder& shape) const {
    shape.AddPolygon(Convex::Box(_size));
}

}  // namespace engine
