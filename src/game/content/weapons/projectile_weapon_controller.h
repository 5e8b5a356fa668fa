#pragma once

#include <vector>

#include "engine/physics/colliders/collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/teams/team.h"

namespace plonx {

class ObjectCollisionsController;
class ObjectDestructionService;
class ObjectsSpawner;

/// Times are in seconds.
class ProjectileWeaponInitializationModel final
    : public Model<ProjectileWeaponInitializationModel, ISavableInitializationModel> {
public:
    /// How long an ejected clip stays after the reload.
    float clipLifeTime = 2;
    int bulletsInClip = std::numeric_limits<int>::max();
    float reloadTime = 0.4f;
    int bulletsPerSecond = 30;

    void Members(Archive& saved) override;
};

class ProjectileWeaponRuntimeModel final : public Model<ProjectileWeaponRuntimeModel, ISavableRuntimeModel> {
public:
    int currentBulletsInClip = 0;

    void Members(Archive& saved) override;
};

/// One barrel. It fires only if it has all three.
struct Shooting {
    /// Where projectiles appear: outside the weapon's collider.
    Ref<Node> ShootPoint;
    /// They fly along this node's x axis, which mirrors with it.
    Ref<Node> ShootDireciton;
    Ref<ParticleSystem> AttackParticleSystem;
};

/// A firearm's shot source. A shot sends a projectile from every barrel, takes one bullet from the clip, and keeps the
/// weapon busy until the next is allowed or the empty clip has been changed. It joins no keeper.
class ProjectileWeaponController final
    : public SavablePart<ProjectileWeaponInitializationModel, ProjectileWeaponRuntimeModel, Component>,
      public IWeaponShot,
      public ITeamWeapon {
public:
    /// Projectiles pass through whatever this passes through, such as the weapon's holder.
    Ref<ObjectCollisionsController> collisionController;
    std::vector<Shooting> _shooting;
    /// The empty clip that drops out, if both are set.
    TemplatePtr ClipTemplate;
    Ref<Node> clipSpawnPosition;
    /// Has a `WeaponProjectile` on its root.
    TemplatePtr ProjectileTemplate;
    /// May be empty.
    Ref<ParticleSystem> shotShellParticleSystem;
    Ref<Collider> _collider2D;

    /// The clip has run empty, and the reload begins.
    Event<> Reloaded;

    /// In seconds; only once it is initialized.
    float TimeBetweenShots() const;
    bool TryStartShot() override;
    void ChangeTeam(Team team) override { _team = team; }

private:
    void Construct(Container& container) override;
    std::shared_ptr<ProjectileWeaponRuntimeModel> CreateRuntimeModel() override;

    Routine Shot();
    void Fire(const Shooting& barrel);
    void EjectClip() const;

    ObjectsSpawner* _objectsSpawner = nullptr;
    ObjectDestructionService* _objectDestructionService = nullptr;
    Team _team = Team::None;
    Routine _shot;
};

}  // namespace plonx
