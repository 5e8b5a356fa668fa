/*
 * Turns the saved settings into an explosion request when the object dies. Radius, power, torque
 * and damage are scaled by the node at that moment, so a change of size before death counts. The
 * blast itself is left to the explosion service, which also receives the list of bodies to spare.
 */
#include "game/objects/destruction/explosion_effect_on_destroy.h"

#include "engine/injection/container.h"
#include "game/content/explosions/explosion_data.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

using Values = PhysicsValuesValidationService;

const SavedType<ExplosionEffectInitializationModel> ExplosionEffectInitializationType(
    "Core.Environment.EventHandlers.ExplosionEffectInitializationModel");
const SavedType<ExplosionEffectRuntimeModel> ExplosionEffectRuntimeType(
    "Core.Environment.EventHandlers.ExplosionEffectRuntimeModel");

void ExplosionEffectInitializationModel::Members(Archive& saved) {
    saved("radius", radius);
    saved("power", power);
    saved("torquePower", torquePower);
    saved("upwardModifer", upwardModifer);
    saved("maxDamage", maxDamage);
    saved("additionalTemperature", additionalTemperature);
}

float ExplosionEffectOnDestroy::ExplosionRadius() const {
    return Values::GetScaleDependentValue(CurrentInitializationModel()->radius, GetNode());
}

float ExplosionEffectOnDestroy::Power() const {
    // Power and torque go through the physics scaling, unlike radius and damage, which use the
    // plain one.
    return Values::GetScaleDependentPhysicsValue(CurrentInitializationModel()->power, GetNode());
}

float ExplosionEffectOnDestroy::Torque() const {
    return Values::GetScaleDependentPhysicsValue(CurrentInitializationModel()->torquePower, GetNode());
}

float ExplosionEffectOnDestroy::MaxDamage() const {
    return Values::GetScaleDependentValue(CurrentInitializationModel()->maxDamage, GetNode());
}

void ExplosionEffectOnDestroy::IgnoreRigidbodies(const std::vector<Ref<Node>>& bodies, bool isIgnore) {
    for (const Ref<Node>& body : bodies) {
        // Erasing first means that a node is listed once at most. Calls are not counted: after
        // ignoring a node twice, a single call with `isIgnore` false lifts it.
        std::erase(*_ignoredBodies, body);
        if (isIgnore) {
            _ignoredBodies->push_back(body);
        }
    }
}

void ExplosionEffectOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
    // The request gets the pointer to the list and not a copy, so `IgnoreRigidbodies` must go on
    // changing that same vector for a later change to reach it. The upward and temperature values
    // pass unscaled. Each call makes a request, even a repeated one, as the base only warns.
    _explosionService->RequestExplosion({
        .IgnoredBodies = _ignoredBodies,
        .Position = {GetNode().Position(), GetNode().Z()},
        .Radius = ExplosionRadius(),
        .Power = Power(),
        .TorquePower = Torque(),
        .UpwardModifer = CurrentInitializationModel()->upwardModifer,
        .MaxDamage = MaxDamage(),
        .AdditionalTemperature = CurrentInitializationModel()->additionalTemperature,
    });
}

void ExplosionEffectOnDestroy::Construct(Container& container) {
    container.Fill(_explosionService);
}

}  // namespace plonx
