/*
 * Runs a firearm's shots, each as one routine that also does the waiting. `TryStartShot` starts
 * `Shot` only when none is running, so the gap between shots and the reload need no timers of
 * their own: a request during either is refused. The spawner, the destruction service and the
 * initialization model must be in place before the first shot.
 */
#include "game/content/weapons/projectile_weapon_controller.h"

#include "engine/injection/container.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/weapon_projectile.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/services/analytics/analytics_first_time.h"

namespace plonx {

const SavedType<ProjectileWeaponInitializationModel> ProjectileWeaponInitializationModelType(
    "Core.Environment.Weapons.ProjectileWeaponInitializationModel");
const SavedType<ProjectileWeaponRuntimeModel> ProjectileWeaponRuntimeModelType(
    "Core.Environment.Weapons.ProjectileWeaponRuntimeModel");

void ProjectileWeaponInitializationModel::Members(Archive& saved) {
    saved("clipLifeTime", clipLifeTime);
    saved("bulletsInClip", bulletsInClip);
    saved("reloadTime", reloadTime);
    saved("bulletsPerSecond", bulletsPerSecond);
}

void ProjectileWeaponRuntimeModel::Members(Archive& saved) {
    saved("currentBulletsInClip", currentBulletsInClip);
}

void ProjectileWeaponController::Construct(Container& container) {
    container.Fill(_objectsSpawner, _objectDestructionService);
}

std::shared_ptr<ProjectileWeaponRuntimeModel> ProjectileWeaponController::CreateRuntimeModel() {
    auto model = std::make_shared<ProjectileWeaponRuntimeModel>();
    model->currentBulletsInClip = CurrentInitializationModel()->bulletsInClip;
    return model;
}

// The floor of 1 keeps zero or negative rates from dividing by zero or giving a negative wait: 30
// gives about 0.033 s, and 0 gives 1 s.
float ProjectileWeaponController::TimeBetweenShots() const {
    return 1.0f / static_cast<float>(std::max(CurrentInitializationModel()->bulletsPerSecond, 1));
}

bool ProjectileWeaponController::TryStartShot() {
    constexpr const char* FirstShotStep = "045";
    // Stands before the busy test, so refused requests reach it too.
    AnalyticsFirstTime::CreateStepAwaiter(FirstShotStep);
    if (_shot.IsRunning()) {
        return false;
    }
    _shot = Shot();
    return true;
}

Routine ProjectileWeaponController::Shot() {
    // A count of 0 is treated as 1, so 5 leaves 4, while 1 and 0 both leave 0. The count stays at
    // 0 during a reload and the wait is not saved, so a weapon loaded in that state fires once and
    // then reloads.
    const int bulletsLeft = std::max(EditState().currentBulletsInClip, 1) - 1;
    for (const Shooting& barrel : _shooting) {
        if (barrel.ShootPoint && barrel.ShootDireciton && barrel.AttackParticleSystem) {
            Fire(barrel);
        }
    }
    // One bullet goes for the whole shot, however many barrels fired. It is written before the
    // waits, so a save made during them holds the new count.
    EditState().currentBulletsInClip = bulletsLeft;
    if (bulletsLeft > 0) {
        co_await Seconds(TimeBetweenShots());
        co_return;
    }
    EjectClip();
    Reloaded.Fire();
    co_await Seconds(CurrentInitializationModel()->reloadTime);
    EditState().currentBulletsInClip = CurrentInitializationModel()->bulletsInClip;
}

void ProjectileWeaponController::Fire(const Shooting& barrel) {
    OnShot.Fire();
    barrel.AttackParticleSystem->Play();
    if (shotShellParticleSystem) {
        shotShellParticleSystem->Play();
    }

    auto& projectile = _objectsSpawner->SpawnSimpleObjectInPool<WeaponProjectile>(
        ProjectileTemplate, {.Position = barrel.ShootPoint->Position(), .Rotation = barrel.ShootPoint->Rotation()});
    // Set at every shot, since a pooled projectile may have served another team and this weapon's
    // own team can change.
    projectile.GetNode().SetLayer(GameObjectPhysicsLayer::GetBulletLayer(_team));
    // Normalized so that the scale of the direction node does not alter the projectile's speed; a
    // mirrored node still turns the flight round.
    projectile.Initialize(*_objectDestructionService, Normalized(barrel.ShootDireciton->TransformVector({1, 0})));
    // `PassThrough` ignores empty references, so the weapon may have no collider.
    projectile.PassThrough(_collider2D);
    if (collisionController) {
        for (const Ref<Collider>& ignored : collisionController->GetIgnoredColliders()) {
            projectile.PassThrough(ignored);
        }
    }
}

void ProjectileWeaponController::EjectClip() const {
    if (!ClipTemplate || !clipSpawnPosition) {
        return;
    }
    Node& clip = Instantiate(ClipTemplate, *GetNode().GetScene(),
                             {.Position = clipSpawnPosition->Position(), .Rotation = clipSpawnPosition->Rotation()});
    // Timed from now, so that it goes even if the weapon does not outlast the reload.
    clip.DestroyAfter(CurrentInitializationModel()->reloadTime + CurrentInitializationModel()->clipLifeTime);
}

}  // namespace plonx
