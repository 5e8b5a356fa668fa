#pragma once

#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class MeleeWeaponPierceProcessor;
class MeleeWeaponSlashProcessor;

/// Hands each collider that enters a blade's zone first to piercing and, when that does not take it, to slashing; and
/// each that leaves to both, so that they can undo what they did.
class MeleeWeaponCollisionProcessor final : public Component, public ITeamWeapon {
public:
    Ref<plonx::DamageZoneTrigger> DamageZoneTrigger;
    Ref<MeleeWeaponPierceProcessor> pierceProcessor;
    Ref<MeleeWeaponSlashProcessor> slashProcessor;

    /// Puts this node and all below it on the bullet layer of the holder's team.
    void ChangeTeam(Team team) override;

    /// The contact point computed last, for drawing aids.
    Vec2 LastContactPoint() const { return _lastContactPoint; }

private:
    void Awake() override;
    void Update() override;

    void OnEntered(Collider& collider);
    void OnExited(Collider& collider);

    Vec2 _lastContactPoint{0, 0};
};

}  // namespace plonx
