#pragma once

#include <vector>

#include "game/content/weapons/melee/blade_savable_part.h"
#include "game/saves/models/savable_runtime_reference.h"

namespace engine {
class AudioSource;
}

namespace plonx {

class ObjectCollisionsController;

class MeleeWeaponSlashInitializationModel final
    : public Model<MeleeWeaponSlashInitializationModel, ISavableInitializationModel> {
public:
    /// Cut damage of one slash.
    float damage = 0;

    void Members(Archive& saved) override;
};

class MeleeWeaponSlashRuntimeModel final : public Model<MeleeWeaponSlashRuntimeModel, ISavableRuntimeModel>,
                                           public ISavableRuntimeReferenceHolder {
public:
    /// The dead objects that the blade passes through.
    std::vector<SavableRuntimeReference<ObjectCollisionsController>> ignoredOCollisionControllers;

    void RestoreReference(const ReferenceTargets& targets) override;
    void Members(Archive& saved) override;
};

/// Cuts what enters a blade's slash zones. An object that a cut kills is passed through until one of its colliders
/// leaves the blade's zone.
class MeleeWeaponSlashProcessor final
    : public BladeSavablePart<MeleeWeaponSlashInitializationModel, MeleeWeaponSlashRuntimeModel> {
public:
    std::vector<Ref<MeleeWeaponDamageZone>> _slashZones;
    /// Sounds at each cut that hurts. May be empty.
    Ref<AudioSource> _cutSound;

    /// True when it cut something.
    bool TryToProcessEnteredObject(Vec2 collisionPoint, Body& target, Collider& targetCollider) override;
    /// True when the blade collides again with the object of the collider.
    bool TryToProcessExitedObject(Collider& targetCollider) override;

    bool IsIgnored(const Collider& collider) const;

private:
    void Start() override;

    void PassThrough(ObjectCollisionsController& collisions);

    std::vector<Ref<Collider>> _ignoredColliders;
};

}  // namespace plonx
