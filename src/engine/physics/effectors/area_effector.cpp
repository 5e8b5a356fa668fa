/*
 * Turns an angle and a magnitude into one force, whatever the step or the colliders inside.
 */
#include "engine/physics/effectors/area_effector.h"

#include "engine/physics/body.h"

namespace engine {

void AreaEffector::Affect(Body& body, std::span<Collider* const>, float) const {
    if (ForceMagnitude != 0) {
        body.AddForce(DirectionOf(ForceAngle) * ForceMagnitude);
    }
}

}  // namespace engine
