/*
 * Gives blade processors a shared way to deal damage and learn its effect, and a test of a point
 * against several zones.
 */
#include "game/content/weapons/melee/abstract_melee_weapon_damage_processor.h"

#include "game/objects/health/damagable.h"

namespace plonx {

bool AbstractMeleeWeaponDamageProcessor::TryToDealDamageToTarget(const Collider& targetCollider, Vec2 damagePoint,
                                                                 float damage, bool& isDead) {
    isDead = false;
    IDamagable* target = targetCollider.GetNode().GetComponentInParent<IDamagable>(Inactive::Include);
    if (!target) {
        return false;
    }
    const std::shared_ptr<HealthModel> health = target->RuntimeModel();
    // Copied as a number before the blow, since the model itself may change with it. Going from 80
    // to 50 then reports true, and a blow that takes nothing off reports false.
    const float before = health ? health->CurrentHp : 0;
    target->Damage(damagePoint, damage, DamageType::Cut, false, {0, 0});
    const std::shared_ptr<HealthModel> after = target->RuntimeModel();
    if (!after) {
        return false;
    }
    isDead = after->IsDead;
    return after->CurrentHp < before;
}

bool AbstractMeleeWeaponDamageProcessor::IsInAnyZone(const std::vector<Ref<MeleeWeaponDamageZone>>& zones, Vec2 point) {
    for (const Ref<MeleeWeaponDamageZone>& zone : zones) {
        // The point is placed at depth 0, so a zone's own depth adds to the measured distance.
        if (zone && zone->IsPointInZone(Vec3(point, 0))) {
            return true;
        }
    }
    return false;
}

}  // namespace plonx
