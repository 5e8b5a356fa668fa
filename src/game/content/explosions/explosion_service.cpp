/*
 * Works through requested explosions in order with a single coroutine. For each one it gathers the
 * colliders in the circle and strikes their bodies: a push first, then heat and damage for the
 * damagable and heatable parts found through the object's keeper. The sets of parts already
 * reached are shared by all colliders of one explosion and cleared for the next. A counter that
 * `Update` resets limits the work in a frame, so an explosion can pause between two colliders
 * while new requests join the queue.
 */
#include "game/content/explosions/explosion_service.h"

#include "engine/injection/container.h"
#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/utilities/extensions.h"
#include "game/locations/camera/camera_shake_service.h"
#include "game/objects/health/damagable.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

namespace {

// Measured with depth, unlike the push, which works in the plane.
float DistanceTo(const Node& node, const ExplosionData& explosion) {
    return Length(Vec3(node.Position(), node.Z()) - explosion.Position);
}

/// A distance as a share of the radius. An explosion without a radius reaches nothing.
float ReachOf(float distance, const ExplosionData& explosion) {
    return explosion.Radius > 0 ? distance / explosion.Radius : 1;
}

/// From 1 at the centre to 0 at the radius, falling with the square of the distance.
float StrengthAt(float distance, const ExplosionData& explosion) {
    const float reach = ReachOf(distance, explosion);
    // With a radius of 4, a distance of 2 is a reach of 0.5 and gives 1 - 0.25 = 0.75. The clamp
    // keeps anything beyond the radius at 0.
    return Clamp01(1 - reach * reach);
}

void Push(Body& body, const ExplosionData& explosion) {
    const Vec2 away = body.Position() - Vec2(explosion.Position);
    // A body exactly at the centre has no direction to be pushed in.
    if (away == Vec2()) {
        return;
    }
    const float impulse = explosion.Power * StrengthAt(Length(away), explosion);
    // The lift bends the direction but not the strength: an offset of (3, 0) with a lift of 4
    // becomes (0.6, 0.8).
    body.AddForce(Normalized(away + Vec2(0, explosion.UpwardModifer)) * impulse, ForceMode::Impulse);
    // The sign makes bodies on either side of the centre turn opposite ways.
    body.AddTorque(impulse * explosion.TorquePower * -Sign(away.x), ForceMode::Impulse);
}

// A node without a keeper of its own may still be a part that knows its object's keeper.
BaseComponentsKeeper* KeeperOf(const Node& node) {
    if (auto* keeper = node.GetComponent<BaseComponentsKeeper>()) {
        return keeper;
    }
    auto* part = node.GetComponent<BaseObjectComponent>();
    return part ? part->Keeper().Get() : nullptr;
}

}  // namespace

void ExplosionService::Construct(Container& container) {
    container.Fill(_cameraShakeService);
}

void ExplosionService::RequestExplosion(ExplosionData explosion) {
    _queue.push_back(std::move(explosion));
    // Only a request that finds the service idle starts the coroutine. Later ones are picked up by
    // the running loop.
    if (!std::exchange(_isPerforming, true)) {
        PerformQueued();
    }
}

Task<> ExplosionService::PerformQueued() {
    for (; !_queue.empty(); _queue.pop_front()) {
        const ExplosionData explosion = _queue.front();
        // Keeps an object with several colliders from being heated or hurt more than once by one
        // explosion.
        _damaged.clear();
        _heated.clear();
        const int count = Physics::OverlapCircle(Vec2(explosion.Position), explosion.Radius, _colliders,
                                                 GameObjectPhysicsLayer::ExplodingLayers());
        for (const Ref<Collider>& collider : std::span(_colliders).first(count)) {
            // The collider may have been destroyed by an earlier strike or during a wait, so it is
            // tested just before use.
            Body* body = collider ? collider->AttachedBody() : nullptr;
            if (!body || (explosion.IgnoredBodies && Contains(*explosion.IgnoredBodies, &body->GetNode()))) {
                continue;
            }
            // One object that fails to die must not end all explosions for good.
            Errors::Guard("an explosion", [&] { Strike(*body, explosion); });
            // Colliders skipped above do not use up the frame's share.
            if (++_iterationsInFrame >= MaxIterationsPerFrame) {
                co_await NextFrame();
            }
        }
        _cameraShakeService->ExplosionShake(explosion.Power);
    }
    // Reached only with an empty queue, so the next request starts a new run.
    _isPerforming = false;
}

void ExplosionService::Strike(Body& body, const ExplosionData& explosion) {
    Push(body, explosion);
    const float distance = DistanceTo(body.GetNode(), explosion);
    // A collider can touch the circle while its body's node lies outside. Such an object is
    // neither heated nor hurt.
    BaseComponentsKeeper* keeper = distance <= explosion.Radius ? KeeperOf(body.GetNode()) : nullptr;
    if (keeper) {
        Heat(*keeper, explosion);
        Hurt(*keeper, explosion, StrengthAt(distance, explosion));
    }
}

void ExplosionService::Heat(BaseComponentsKeeper& keeper, const ExplosionData& explosion) {
    for (auto* part : keeper.GetAllComponentsOfTypeInRoot<ObjectTemperatureController>(true).ToVector()) {
        // A part that is not initialized is passed over without being marked as heated.
        if (!part->IsInitialized() || !_heated.emplace(part).second) {
            continue;
        }
        const float reach = ReachOf(DistanceTo(part->GetNode(), explosion), explosion);
        // Heat grows with distance: halfway out, 100 degrees of additional temperature add 50.
        part->SetTemperature(part->Temperature() + reach * explosion.AdditionalTemperature);
        // Tests the temperature after the rise, so this very explosion can set the part burning.
        if (part->Temperature() >= part->TemperatureToFire()) {
            part->SetBurningPercent(part->BurningPercent() + reach);
        }
    }
}

void ExplosionService::Hurt(BaseComponentsKeeper& keeper, const ExplosionData& explosion, float rootShare) {
    for (IDamagable* target : keeper.GetAllComponentsOfTypeInRoot<IDamagable>(true).ToVector()) {
        // Throws `std::bad_cast` for a damagable that is not a `Component`.
        auto& part = dynamic_cast<Component&>(*target);
        if (_damaged.emplace(part).second) {
            // A part nearer the centre than its root gets no more than the root: shares of 0.75
            // and 0.9 give 0.75.
            const float share = std::min(rootShare, StrengthAt(DistanceTo(part.GetNode(), explosion), explosion));
            target->Damage({}, explosion.MaxDamage * share, DamageType::Explosion, false, {});
        }
    }
}

}  // namespace plonx
