#pragma once

#include <vector>

#include "engine/physics/colliders/collider.h"
#include "game/content/weapons/melee/melee_weapon_damage_zone.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

/// What the two ways of a blade, piercing and slashing, have in common.
class AbstractMeleeWeaponDamageProcessor : public BaseObjectComponent {
public:
    /// The blade's solid collider.
    Ref<Collider> bladeCollider;

    /// Deals Cut damage to the first damageable part at or above the collider's node, unscaled by the blade's size.
    /// True when its hit points went down; `isDead` tells whether its object is dead now.
    static bool TryToDealDamageToTarget(const Collider& targetCollider, Vec2 damagePoint, float damage, bool& isDead);

    virtual bool TryToProcessEnteredObject(Vec2 collisionPoint, Body& target, Collider& targetCollider) = 0;
    virtual bool TryToProcessExitedObject(Collider& targetCollider) = 0;

protected:
    static bool IsInAnyZone(const std::vector<Ref<MeleeWeaponDamageZone>>& zones, Vec2 point);
};

}  // namespace plonx
