/*
 * Holds pierced bodies on the blade with slider joints. An entering body that passes the zone and
 * pierceability tests gets a joint, stops colliding with the blade, is recorded for saving and
 * takes one cut; its exit undoes all but the damage. `_instances` keeps the live joints, while the
 * runtime model keeps the records, from which `StickAgain` makes the joints anew after a load.
 * Bodies that disappear without an exit are dropped by the per-frame `UpdateDecals`.
 */
#include "game/content/weapons/melee/melee_weapon_pierce_processor.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "game/common/presentation/effect_sound.h"
#include "game/objects/decals/pierce_decals.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

const SavedType<MeleeWeaponPierceInitializationModel> MeleeWeaponPierceInitializationModelType(
    "Core.Environment.Weapons.MeleeWeaponPierceInitializationModel");
const SavedType<MeleeWeaponPierceRuntimeModel> MeleeWeaponPierceRuntimeModelType(
    "Core.Environment.Weapons.MeleeWeaponPierceRuntimeModel");

void MeleeWeaponPierceInitializationModel::Members(Archive& saved) {
    saved("damage", damage);
}

Body* PiercedObjectData::StuckBody() const {
    const ObjectsPhysicsController* physics = targetPhysicsController.Reference();
    return physics ? physics->Rigidbody() : nullptr;
}

void PiercedObjectData::Members(Archive& saved) {
    saved("targetPhysicsController", targetPhysicsController);
    saved("piercePoint", piercePoint);
}

// A record whose reference still gives null when `StickAgain` runs is erased there, so the targets
// have to be restored before then.
void MeleeWeaponPierceRuntimeModel::RestoreReference(const ReferenceTargets& targets) {
    for (PiercedObjectData& pierced : piercedObjectsData) {
        pierced.targetPhysicsController.RestoreReference(targets);
    }
}

void MeleeWeaponPierceRuntimeModel::Members(Archive& saved) {
    saved("piercedObjectsData", piercedObjectsData);
}

bool MeleeWeaponPierceProcessor::TryToProcessEnteredObject(Vec2 collisionPoint, Body& target,
                                                           Collider& targetCollider) {
    // A body already on the blade fails the `IsStuck` test, so touching it again with another
    // collider neither adds a joint nor deals the damage twice.
    if (IsInAnyZone(_pierceZones, collisionPoint) && !IsStuck(target) && CanBePierced(target)) {
        Pierce(target, collisionPoint);
        AddRecord(target, collisionPoint);
        bool isDead = false;
        TryToDealDamageToTarget(targetCollider, collisionPoint, CurrentInitializationModel()->damage, isDead);
        return true;
    }
    // A refused body still gives true while another is held: with one body on the blade, a second
    // that touches it outside the pierce zones is reported as handled.
    return !_instances.empty();
}

bool MeleeWeaponPierceProcessor::TryToProcessExitedObject(Collider& targetCollider) {
    Body* body = targetCollider.AttachedBody();
    // `end()` stands for both a collider without a body and a body that is not stuck, so one test
    // covers the two.
    const auto stuck = body ? _instances.find(Ref<Body>(body)) : _instances.end();
    if (stuck == _instances.end()) {
        return false;
    }
    if (stuck->second.Joint) {
        stuck->second.Joint->Destroy();
    }
    _instances.erase(stuck);
    // `stuck` is invalid after the erase, so the rest works from `body`. This call sprays blood as
    // the entry does, since the spray does not depend on the flag.
    ChangeCollisionState(*body, false);

    if (const auto* physics = body->GetNode().GetComponentInParent<ObjectsPhysicsController>()) {
        auto& records = EditState().piercedObjectsData;
        // Records name the physics controller and not the body, so the match goes through it.
        // `AddRecord` lists a controller at most once, so erasing the first match is enough.
        const auto record = std::ranges::find_if(records, [physics](const PiercedObjectData& pierced) {
            return pierced.targetPhysicsController.Reference() == physics;
        });
        if (record != records.end()) {
            records.erase(record);
        }
    }
    return true;
}

void MeleeWeaponPierceProcessor::UpdateDecals() {
    // Comes before the decal test, so vanished bodies are let go even when the blade has no
    // decals.
    ReleaseVanished();
    if (_pierceDecals && bladeCollider) {
        _pierceDecals->UpdateDecals(*bladeCollider);
    }
}

void MeleeWeaponPierceProcessor::OnDestroy() {
    // The joints were added to the node of `_jointsContainerRigidbody`, so each is destroyed
    // explicitly. The saved records are left as they are.
    for (auto& [body, stuck] : _instances) {
        if (stuck.Joint) {
            stuck.Joint->Destroy();
        }
    }
    _instances.clear();
    AbstractMeleeWeaponDamageProcessor::OnDestroy();
}

// Called from both `ApplyModels` and `OnInitializationEnded`. A second run does nothing for bodies
// already held, because `Pierce` returns early for them. It goes straight to `Pierce`, so no
// damage is dealt and no record is added.
void MeleeWeaponPierceProcessor::StickAgain() {
    if (!RuntimeModel()) {
        return;
    }
    // A record whose object has gone holds nothing, and would only stand in the way of later ones.
    std::erase_if(RuntimeModel()->piercedObjectsData,
                  [](const PiercedObjectData& pierced) { return !pierced.targetPhysicsController.Reference(); });
    for (const PiercedObjectData& pierced : RuntimeModel()->piercedObjectsData) {
        if (Body* body = pierced.StuckBody()) {
            Pierce(*body, pierced.piercePoint.GetVector3());
        }
    }
}

// Goes from the body up to the nearest part, from there to its keeper, and asks the keeper's root.
// A missing link anywhere on the way means that the body cannot be pierced.
bool MeleeWeaponPierceProcessor::CanBePierced(const Body& target) {
    auto* part = target.GetNode().GetComponentInParent<BaseObjectComponent>();
    BaseComponentsKeeper* keeper = part ? part->Keeper().Get() : nullptr;
    const IPierceableObject* pierceable =
        keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<IPierceableObject>(false) : nullptr;
    return pierceable && pierceable->CanBePierced();
}

void MeleeWeaponPierceProcessor::Pierce(Body& target, Vec2 /*point*/) {
    // The last test keeps the blade's own body from being joined to itself.
    if (IsStuck(target) || !_jointsContainerRigidbody || &target == _jointsContainerRigidbody.Get()) {
        return;
    }
    // The joint holds the point of the body that lay on the blade's origin, on the line of the blade's up direction.
    constexpr float AlongTheBlade = 90;
    auto& joint = _jointsContainerRigidbody->GetNode().AddComponent<SliderJoint>();
    joint.SetAxisAngle(AlongTheBlade);
    // The joint leaves collisions between the two bodies on. `ChangeCollisionState` turns them off
    // for the blade's collider alone, so other colliders of the weapon can still hit the target.
    joint.SetCollidesConnected(true);
    joint.SetAutoConnectedAnchor(true);
    joint.SetConnectedBody(&target);
    _instances.emplace(Ref<Body>(target), MeleeWeaponPierceInstance{target, joint});
    ChangeCollisionState(target, true);
}

void MeleeWeaponPierceProcessor::AddRecord(Body& target, Vec2 point) {
    auto* physics = target.GetNode().GetComponentInParent<ObjectsPhysicsController>();
    // Without a physics controller the body still sticks, but it has no record, so a loaded blade
    // will not hold it.
    if (!physics) {
        return;
    }
    auto& records = EditState().piercedObjectsData;
    std::erase_if(records,
                  [](const PiercedObjectData& pierced) { return !pierced.targetPhysicsController.Reference(); });
    const bool isListed = std::ranges::any_of(records, [physics](const PiercedObjectData& pierced) {
        return pierced.targetPhysicsController.Reference() == physics;
    });
    if (!isListed) {
        records.emplace_back(SavableRuntimeReference<ObjectsPhysicsController>(physics, false),
                             SimplifiedVector3(point));
    }
}

void MeleeWeaponPierceProcessor::ChangeCollisionState(Body& target, bool isIgnored) {
    if (_pierceDecals) {
        _pierceDecals->ChageCollisionState(target, isIgnored);
    }
    // The body's own colliders: the bodies below its node, such as the next bones of a limb, are not stuck.
    const std::span<Collider* const> colliders = target.Colliders();
    // Copied into references, so that the loop does not depend on the body's own list and can skip
    // a collider that has gone. The vector is a member so that its storage is reused between
    // calls.
    _bodyColliders.assign(colliders.begin(), colliders.end());
    for (const Ref<Collider>& collider : _bodyColliders) {
        if (!collider) {
            continue;
        }
        if (bladeCollider) {
            Physics::IgnoreCollision(*bladeCollider, *collider, isIgnored);
        }
        // Runs for each collider: a body with two colliders that accept decals sprays twice, the
        // second time with its own colour.
        if (const std::optional<Color> color =
                _pierceDecals ? _pierceDecals->CheckAwailableForDecals(collider->GetNode()) : std::nullopt) {
            Spray(*color);
        }
    }
}

void MeleeWeaponPierceProcessor::Spray(Color color) {
    if (!_particleSystem) {
        return;
    }
    _particleSystem->StartColor = color;
    _particleSystem->OtherStartColor = color.WithAlpha(0);
    PlayWithSound(*_particleSystem);
}

// Only the joint needs undoing, as there is no body left to collide with. The matching record
// stays until `AddRecord` or `StickAgain` next clears out empty references.
void MeleeWeaponPierceProcessor::ReleaseVanished() {
    // A body that has gone leaves no exit behind once its colliders have gone, so the blade lets go of it here.
    std::erase_if(_instances, [](const auto& entry) {
        if (entry.first) {
            return false;
        }
        if (entry.second.Joint) {
            entry.second.Joint->Destroy();
        }
        return true;
    });
}

}  // namespace plonx
