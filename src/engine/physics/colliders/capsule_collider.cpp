/*
 * Checks a new size, with the present one to fall back on, and leaves the capsule's outline to the
 * shape builder.
 */
#include "engine/physics/colliders/capsule_collider.h"

#include "engine/physics/colliders/shape_builder.h"
#include "engine/physics/simulation/safe_values.h"

namespace engine {

void CapsuleCollider::SetSize(Vec2 size) {
    ChangeShape(_size, Checked(size, _size, MaxCoordinate, "a capsule's size"));
}

void CapsuleCollider::BuildShape(ShapeBuilder& shape) const {
    shape.AddCapsule(_size);
}

}  // namespace engine
