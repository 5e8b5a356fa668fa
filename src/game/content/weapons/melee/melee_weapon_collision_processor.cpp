/*
 * Routes what the blade's trigger reports to the piercing and slashing processors. Awake finds the
 * processors and subscribes to the trigger, OnEntered offers a collider to one after the other,
 * and OnExited informs both. Update refreshes the piercing decals each frame.
 */
#include "game/content/weapons/melee/melee_weapon_collision_processor.h"

#include "engine/physics/body.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/utilities/extensions.h"
#include "game/content/weapons/melee/melee_weapon_pierce_processor.h"
#include "game/content/weapons/melee/melee_weapon_slash_processor.h"

namespace plonx {

void MeleeWeaponCollisionProcessor::ChangeTeam(Team team) {
    SetLayerRecursively(GetNode(), GameObjectPhysicsLayer::GetBulletLayer(team));
}

void MeleeWeaponCollisionProcessor::Awake() {
    // A processor assigned beforehand is kept; the node is searched only for one that is not set.
    if (!pierceProcessor) {
        pierceProcessor = GetNode().GetComponent<MeleeWeaponPierceProcessor>();
    }
    if (!slashProcessor) {
        slashProcessor = GetNode().GetComponent<MeleeWeaponSlashProcessor>();
    }
    if (DamageZoneTrigger) {
        DamageZoneTrigger->OnTriggerEntered.Subscribe(this, &MeleeWeaponCollisionProcessor::OnEntered);
        DamageZoneTrigger->OnTriggerExited.Subscribe(this, &MeleeWeaponCollisionProcessor::OnExited);
    }
}

void MeleeWeaponCollisionProcessor::Update() {
    if (pierceProcessor) {
        pierceProcessor->UpdateDecals();
    }
}

void MeleeWeaponCollisionProcessor::OnEntered(Collider& collider) {
    Body* body = collider.AttachedBody();
    if (!body || !DamageZoneTrigger) {
        return;
    }
    // The trigger passes on no contact point, so the point of the collider nearest to the
    // trigger's node stands in for it.
    _lastContactPoint = collider.ClosestPoint(DamageZoneTrigger->GetNode().Position());
    if (pierceProcessor && pierceProcessor->TryToProcessEnteredObject(_lastContactPoint, *body, collider)) {
        return;
    }
    if (slashProcessor) {
        slashProcessor->TryToProcessEnteredObject(_lastContactPoint, *body, collider);
    }
}

void MeleeWeaponCollisionProcessor::OnExited(Collider& collider) {
    Collider* first = collider.GetNode().GetComponent<Collider>();
    // Several colliders on one node all leave as the node's first one, and the given collider is
    // used only if none is found.
    Collider& leaving = first ? *first : collider;
    if (pierceProcessor) {
        pierceProcessor->TryToProcessExitedObject(leaving);
    }
    if (slashProcessor) {
        slashProcessor->TryToProcessExitedObject(leaving);
    }
}

}  // namespace plonx
