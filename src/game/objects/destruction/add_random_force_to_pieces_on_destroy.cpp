/*
 * Gives each target that has a body its own random push and spin, so that the pieces part ways.
 */
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"

#include "engine/core/random.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

namespace {

// Prefers the body that the controller names, then one on its node. Null means that the target is
// skipped.
Body* BodyOf(const Ref<ObjectsPhysicsController>& physics) {
    if (!physics) {
        return nullptr;
    }
    return physics->Rigidbody() ? physics->Rigidbody() : physics->GetNode().GetComponent<Body>();
}

}  // namespace

void AddRandomForceToPiecesOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
    for (const Ref<ObjectsPhysicsController>& target : Targets) {
        if (Body* body = BodyOf(target)) {
            // A draw of -40 with a multiplier of 0.5 pushes by -20.
            const Vec2 force{Random::Range(-MaxForceX, MaxForceX), Random::Range(-MaxForceY, MaxForceY)};
            body->AddForce(force * ForceMultiplier);
            body->AddTorque(Random::Range(-MaxTorque, MaxTorque));
        }
    }
}

}  // namespace plonx
