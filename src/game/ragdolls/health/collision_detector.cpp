/*
 * Hands physical contacts to the bone's health part as fall damage, and lets that part mark the
 * sprite layers that the hit passes through.
 */
#include "game/ragdolls/health/collision_detector.h"

#include <algorithm>

#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

void CollisionDetector::Validate() {
    FillFromNode(ragdollHealthController);
}

void CollisionDetector::OnCollisionEnter(const Collision& collision) {
    ragdollHealthController->HandleCollision(collision, DamageType::Fall);
}

void CollisionDetector::DamageSprite(RagdollBonePartType type, Vec2 point, float damage) const {
    // If two parts share the type, the first in the list takes the whole mark.
    const auto found = std::ranges::find(boneParts, type, &RagdollBonePart::partType);
    if (found != boneParts.end()) {
        (*found)->DamageAtWorldPoint(point, damage);
    }
}

}  // namespace plonx
