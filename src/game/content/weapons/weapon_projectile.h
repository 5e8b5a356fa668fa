#pragma once

#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/renderers/trail_renderer.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class ObjectDestructionService;

/// A pooled bullet. It flies straight, hurts the first thing that it hits, and goes back to the pool.
class WeaponProjectile final : public BaseObjectComponent, public ContactListener {
public:
    Ref<engine::Body> Body;
    Ref<engine::Collider> Collider;
    /// Particles that are played where a flight ends, and remove themselves.
    TemplatePtr DestructionEffect;
    Ref<TrailRenderer> _trailRenderer;
    /// In units a second.
    float ProjectileSpeed = 10;
    /// The longest flight, in seconds.
    float ProjectileSelfDestructionDelay = 5;
    float _projectileDamage = 10;
    /// Whether it knocks back the ragdoll's bone that it hits.
    bool PushByBullet = true;

    /// It grows with the node's scale, and is √3 times the authored damage at scale 1.
    float ProjectileDamage() const;

    /// Launches it along a unit vector.
    void Initialize(ObjectDestructionService& destructionService, Vec2 direction);
    /// For this flight, it neither touches nor hurts that collider.
    void PassThrough(const Ref<engine::Collider>& other) const;
    /// Ends the flight.
    void Destroy();

    void Validate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine EndAfterLifetime();
    void Hurt(const Node& target, const Collision& collision) const;

    ObjectDestructionService* _destructionService = nullptr;
};

}  // namespace plonx
