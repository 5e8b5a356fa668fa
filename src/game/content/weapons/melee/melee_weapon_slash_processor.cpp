/*
 * Deals cut damage to what enters a slash zone and lets the blade pass through what the cut kills.
 * A killing cut turns off the object's collisions with the blade, remembers its colliders in
 * `_ignoredColliders`, and lists its collisions controller in the saved state; the exit of one of
 * those colliders undoes all three. Remembered colliders are refused on entry, so the dead object
 * is not cut again meanwhile.
 */
#include "game/content/weapons/melee/melee_weapon_slash_processor.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {

const SavedType<MeleeWeaponSlashInitializationModel> MeleeWeaponSlashInitializationModelType(
    "Core.Environment.Weapons.MeleeWeaponSlashInitializationModel");
const SavedType<MeleeWeaponSlashRuntimeModel> MeleeWeaponSlashRuntimeModelType(
    "Core.Environment.Weapons.MeleeWeaponSlashRuntimeModel");

void MeleeWeaponSlashInitializationModel::Members(Archive& saved) {
    saved("damage", damage);
}

void MeleeWeaponSlashRuntimeModel::RestoreReference(const ReferenceTargets& targets) {
    for (auto& reference : ignoredOCollisionControllers) {
        reference.RestoreReference(targets);
    }
}

void MeleeWeaponSlashRuntimeModel::Members(Archive& saved) {
    saved("ignoredOCollisionControllers", ignoredOCollisionControllers);
}

// Only the controllers are saved, so the collision state and the collider list are made again from
// them here. The saved list itself is not added to, which is why `PassThrough` leaves that to its
// other caller.
void MeleeWeaponSlashProcessor::Start() {
    for (const auto& reference : EditState().ignoredOCollisionControllers) {
        if (ObjectCollisionsController* collisions = reference.Reference()) {
            PassThrough(*collisions);
        }
    }
}

bool MeleeWeaponSlashProcessor::TryToProcessEnteredObject(Vec2 collisionPoint, Body& target, Collider& targetCollider) {
    if (IsIgnored(targetCollider) || !IsInAnyZone(_slashZones, collisionPoint)) {
        return false;
    }
    auto* interactable = target.GetNode().GetComponentInParent<InteractableObject>();
    BaseComponentsKeeper* keeper = interactable ? interactable->Keeper().Get() : nullptr;
    if (!keeper) {
        return false;
    }
    auto* collisions = keeper->TryToGetFirstComponentOfType<ObjectCollisionsController>(true);
    const float damage = CurrentInitializationModel()->damage;
    Log::Info("Slash damage {0}", damage);
    bool isDead = false;
    // The sound needs damage that was really dealt, and not just contact with the zone.
    if (TryToDealDamageToTarget(targetCollider, collisionPoint, damage, isDead) && _cutSound) {
        _cutSound->Play();
    }
    // By now the damage has been dealt. Without a collisions controller there is nothing to pass
    // through, and the result is false.
    if (!collisions) {
        return false;
    }
    if (isDead) {
        PassThrough(*collisions);
        EditState().ignoredOCollisionControllers.emplace_back(collisions, false);
    }
    return true;
}

// One collider frees the whole object: if a dead object has three, the first to leave clears all
// three, and the exits of the other two return false at once.
bool MeleeWeaponSlashProcessor::TryToProcessExitedObject(Collider& targetCollider) {
    if (!IsIgnored(targetCollider)) {
        return false;
    }
    auto* collisions = targetCollider.GetNode().GetComponentInParent<ObjectCollisionsController>();
    if (!collisions) {
        return false;
    }
    auto& references = EditState().ignoredOCollisionControllers;
    const auto listed = std::ranges::find_if(
        references, [collisions](const auto& reference) { return reference.Reference() == collisions; });
    if (listed != references.end()) {
        references.erase(listed);
    }
    if (bladeCollider) {
        collisions->ChangeCollisionEnabledState(bladeCollider, false);
    }
    for (const Collider* collider : collisions->GetAllColliders()) {
        // Removes every entry of the collider, so one that was listed twice does not stay ignored.
        std::erase_if(_ignoredColliders,
                      [collider](const Ref<Collider>& ignored) { return ignored.Get() == collider; });
    }
    return true;
}

bool MeleeWeaponSlashProcessor::IsIgnored(const Collider& collider) const {
    return std::ranges::any_of(_ignoredColliders,
                               [&collider](const Ref<Collider>& ignored) { return ignored.Get() == &collider; });
}

void MeleeWeaponSlashProcessor::PassThrough(ObjectCollisionsController& collisions) {
    if (bladeCollider) {
        // The flag tells whether the blade is to be ignored: true here, false when the object is
        // released.
        collisions.ChangeCollisionEnabledState(bladeCollider, true);
    }
    for (Collider* collider : collisions.GetAllColliders()) {
        _ignoredColliders.emplace_back(collider);
    }
}

}  // namespace plonx
