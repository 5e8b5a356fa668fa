/*
 * Flies a pooled projectile until it hits something or its lifetime runs out, then leaves an
 * effect and gives the node to the destruction service. `Initialize` must come first, since it
 * supplies that service as well as the velocity and the lifetime timer.
 */
#include "game/content/weapons/weapon_projectile.h"

#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "game/objects/health/damagable.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

namespace {

bool IsRagdoll(BaseComponentsKeeper& keeper) {
    const auto* object = keeper.TryToGetFirstComponentOfTypeInRoot<ObjectController>(false);
    return object && object->IsRagdoll();
}

}  // namespace

float WeaponProjectile::ProjectileDamage() const {
    return PhysicsValuesValidationService::GetScaleDependentValue(_projectileDamage, GetNode());
}

void WeaponProjectile::Validate() {
    FillFromNode(Body);
    FillFromNode(Collider);
}

void WeaponProjectile::Initialize(ObjectDestructionService& destructionService, Vec2 direction) {
    _destructionService = &destructionService;
    Body->SetVelocity(direction * ProjectileSpeed);
    EndAfterLifetime();
    // A projectile from the pool may still carry the trail of its last flight, which would show as
    // a streak to the new position.
    _trailRenderer->Clear();
}

void WeaponProjectile::PassThrough(const Ref<engine::Collider>& other) const {
    if (other) {
        Physics::IgnoreCollision(*Collider, *other);
    }
}

Routine WeaponProjectile::EndAfterLifetime() {
    co_await Seconds(ProjectileSelfDestructionDelay);
    Destroy();
}

void WeaponProjectile::OnCollisionEnter(const Collision& collision) {
    if (collision.Other) {
        Hurt(collision.Other->GetNode(), collision);
    }
    Destroy();
}

void WeaponProjectile::Hurt(const Node& target, const Collision& collision) const {
    auto* keeper = target.GetComponent<BaseComponentsKeeper>();
    // On an object that is not a ragdoll, each damagable part in the root takes the full damage,
    // so three parts take three hits. Otherwise only the part on the struck node is hurt, and only
    // there can the bullet push.
    if (keeper && !IsRagdoll(*keeper)) {
        for (IDamagable* part : keeper->GetAllComponentsOfTypeInRoot<IDamagable>(false).ToVector()) {
            part->Damage(collision.Point, ProjectileDamage(), DamageType::Shoot, false, {});
        }
    } else if (auto* part = target.GetComponent<IDamagable>()) {
        part->Damage(collision.Point, ProjectileDamage(), DamageType::Shoot, false,
                     PushByBullet ? -collision.Normal : Vec2());
    }
}

void WeaponProjectile::Destroy() {
    // Placed under the projectile's parent and not the projectile itself, so that the effect can
    // outlast it.
    Node& effect = Instantiate(DestructionEffect, *GetNode().GetScene(),
                               {.Parent = GetNode().Parent(), .Position = GetNode().Position()});
    effect.RequireComponent<ParticleSystem>().Play();
    _destructionService->DestroyByObject(GetNode());
}

}  // namespace plonx
