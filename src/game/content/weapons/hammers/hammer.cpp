/*
 * Turns collisions of a hammer's head into damage. Both hammers subscribe OnStrike to their
 * striker and share StrikeWithHammer, which judges the speed, finds the struck object and damages
 * its parts. Its result gates what follows: flash and explosion for Hammer, a sound for
 * HammerSmall. Attached lowers the speed needed, and for Hammer also adds the holder's nodes to
 * the list that explosions ignore.
 */
#include "game/content/weapons/hammers/hammer.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/presentation/effect_sound.h"
#include "game/common/utilities/extensions.h"
#include "game/content/explosions/explosion_data.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/health/damagable.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"

namespace plonx {

const SavedType<HammerInitializationModel> HammerInitializationModelType(
    "Core.Environment.Interactive.Weapons.MeleeWeapon.HammerInitializationModel");
const SavedType<HammerRuntimeModel> HammerRuntimeModelType(
    "Core.Environment.Interactive.Weapons.MeleeWeapon.HammerRuntimeModel");

void HammerInitializationModel::Members(Archive& saved) {
    saved("relativeVelocityThreshold", relativeVelocityThreshold);
    saved("radius", radius);
    saved("power", power);
    saved("torquePower", torquePower);
    saved("upwardModifer", upwardModifer);
    saved("maxDamage", maxDamage);
    saved("additionalTemperature", additionalTemperature);
}

bool StrikeWithHammer(const Collision& collision, float threshold, float damage) {
    // A speed equal to the threshold counts as a strike. A collision without another body never
    // does.
    if (Length(collision.RelativeVelocity) < threshold || !collision.OtherBody) {
        return false;
    }
    auto* object = collision.OtherBody->GetNode().GetComponentInParent<InteractableObject>();
    BaseComponentsKeeper* keeper = object ? object->Keeper().Get() : nullptr;
    if (!keeper) {
        return false;
    }
    // Each part takes the full damage, not a share of it. An object without such parts still
    // counts as struck, so the caller's effects follow.
    for (IDamagable* part : keeper->GetAllComponentsOfTypeInRoot<IDamagable>(false)) {
        part->Damage(collision.Point, damage, DamageType::Cut, false, {0, 0});
    }
    return true;
}

void Hammer::ChangeTeam(Team team) {
    SetLayerRecursively(GetNode(), GameObjectPhysicsLayer::GetBulletLayer(team));
}

void Hammer::Attached(RagdollBalancerController& ragdoll) {
    _isHeld = true;
    // Inactive children are included, so a limb that is switched off now is already spared if it
    // becomes active later.
    for (const Body* body : ragdoll.GetNode().GetComponentsInChildren<Body>(Inactive::Include)) {
        const Ref<Node> node = body->GetNode();
        // Keeps the list free of duplicates when the hammer is attached again or a node is already
        // listed.
        if (!Contains(*_ignoredBodies, node)) {
            _ignoredBodies->push_back(node);
        }
    }
}

void Hammer::Construct(Container& container) {
    container.Fill(_explosionService);
}

void Hammer::Awake() {
    if (_striker) {
        _striker->CollisionEntered.Subscribe(this, &Hammer::OnStrike);
    }
}

void Hammer::OnStrike(const Collision& collision) {
    const HammerInitializationModel& model =
        *(CurrentInitializationModel() ? CurrentInitializationModel() : DefaultInitializationModel());
    // With the default model, a blow at speed 10 strikes when the hammer is held (2) but not when
    // it is loose (40).
    const float threshold = _isHeld ? HeldThreshold : model.relativeVelocityThreshold;
    if (!StrikeWithHammer(collision, threshold, model.maxDamage)) {
        return;
    }
    Flash();
    Log::Info("Name helper {0} {1}", GetNode().Name(), Length(collision.RelativeVelocity));
    // The direct damage and the flash have already happened by now; without the service only the
    // explosion is left out.
    if (!_explosionService || !_striker) {
        return;
    }
    const Node& head = _striker->GetNode();
    // Being held halves the power, 10 to 5 by default, and removes the upward push. Radius, torque
    // and damage stay the same, and maxDamage serves both the direct blow and the explosion.
    _explosionService->RequestExplosion({
        .IgnoredBodies = _ignoredBodies,
        .Position = Vec3(head.Position(), head.Z()),
        .Radius = model.radius,
        .Power = _isHeld ? model.power / 2 : model.power,
        .TorquePower = model.torquePower,
        .UpwardModifer = _isHeld ? 0 : model.upwardModifer,
        .MaxDamage = model.maxDamage,
        .AdditionalTemperature = model.additionalTemperature,
    });
}

Routine Hammer::Flash() {
    constexpr float FlashTime = 0.5f;
    if (!_particleSystem) {
        co_return;
    }
    PlayWithSound(*_particleSystem);
    co_await Seconds(FlashTime);
    // Checked again because the particle system may have been destroyed during the wait.
    if (_particleSystem) {
        _particleSystem->Stop();
    }
}

void HammerSmall::ChangeTeam(Team team) {
    SetLayerRecursively(GetNode(), GameObjectPhysicsLayer::GetBulletLayer(team));
}

void HammerSmall::Attached(RagdollBalancerController& /*ragdoll*/) {
    // Overwrites the hammer's own threshold, 20 by default, and nothing here restores it.
    _relativeVelocityTheashgold = HeldThreshold;
}

void HammerSmall::Awake() {
    if (_striker) {
        _striker->CollisionEntered.Subscribe(this, &HammerSmall::OnStrike);
    }
}

void HammerSmall::OnStrike(const Collision& collision) {
    // The strike comes first in the condition, so damage is dealt even when there is no sound to
    // play.
    if (StrikeWithHammer(collision, _relativeVelocityTheashgold, _damage) && _knock) {
        _knock->Play();
    }
}

}  // namespace plonx
