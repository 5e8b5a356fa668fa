/*
 * Pushes bodies inside a trigger collider away from the thruster's centre, but only after
 * Construct and then Enable.
 */
#include "game/functions_tools/gadgets/thruster_repulsion_trigger.h"

#include <stdexcept>

#include "engine/physics/colliders/collider.h"

namespace plonx {

void ThrusterRepulsionTrigger::Construct(float repulsionForce, ForceMode repulsionForceMode, Node& thrusterCenter) {
    _isActive = false;
    // Negated so that NaN is refused along with zero and negatives.
    if (!(repulsionForce > 0)) {
        throw std::out_of_range("repulsionForce");
    }
    _repulsionForce = repulsionForce;
    _repulsionForceMode = repulsionForceMode;
    _thrusterCenter = thrusterCenter;
    GetNode().RequireComponent<Collider>().SetTrigger(true);
}

void ThrusterRepulsionTrigger::OnTriggerStay(Collider& other) {
    if (Body* body = _isActive && _thrusterCenter && !other.IsTrigger() ? other.AttachedBody() : nullptr) {
        // Normalized, so distance doesn't weaken the push: an offset of (3, 4) gives (0.6, 0.8)
        // times the force.
        const Vec2 away = Normalized(body->Position() - _thrusterCenter->Position());
        body->AddForce(away * _repulsionForce, _repulsionForceMode);
    }
}

}  // namespace plonx
