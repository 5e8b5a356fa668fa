/*
 * Turns hits and collisions into lost hit points for one bone. Both ways in meet in
 * ApplyInnerDamage, which allows for the ragdoll's scale, sends the hit through the shared armour,
 * charges the model and reports the rest. When the model runs out, its event leads to
 * OnDeathHandler, which switches the joint off and tells the ragdoll. Models that are loaded or
 * rewound take another path: ApplyModels notes them, and OnInitializationEnded brings the joint
 * into line.
 */
#include "game/ragdolls/health/ragdoll_health_controller_part.h"

#include <array>
#include <utility>

#include "game/objects/behaviours/ignore_fall_collision.h"
#include "game/ragdolls/dragging/drag_ragdoll.h"
#include "game/ragdolls/health/collision_detector.h"
#include "game/ragdolls/health/ragdoll_protection_layers_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/ragdoll_links.h"
#include "game/ragdolls/ragdoll_scale.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"

namespace plonx {
namespace {

// From the outside in. CalculateProtection follows this order, so it decides which armour is worn
// first and how much reaches the layers beneath.
constexpr std::array ProtectionQueue{RagdollBonePartType::Dress, RagdollBonePartType::Skin, RagdollBonePartType::Meat,
                                     RagdollBonePartType::Skeleton};

}  // namespace

std::shared_ptr<HealthInitializationModel> RagdollHealthControllerPart::DefaultInitializationModel() {
    return DefaultHealthDataContainer->Model;
}

void RagdollHealthControllerPart::Validate() {
    FillFromNode(_rigidbody);
    FillFromNode(_joint);
    FillFromNode(_collisionDetector);
    FillFromNode(_boneController);
    LinkAbove(GetNode(), _destructionSystem);
    LinkAbove(GetNode(), RootScaleController);
    LinkAbove(GetNode(), _ragdollController);
}

void RagdollHealthControllerPart::ReleaseModels() {
    // Undoes the subscription of ApplyModels; otherwise a model no longer in use could still tear
    // the bone off.
    RuntimeModel()->OnDestroyedEvent.Unsubscribe(this);
}

std::shared_ptr<HealthModel> RagdollHealthControllerPart::CreateRuntimeModel() {
    return std::make_shared<HealthModel>(CurrentInitializationModel()->InitialHealth);
}

void RagdollHealthControllerPart::ApplyModels() {
    RuntimeModel()->OnDestroyedEvent.Subscribe(this, &RagdollHealthControllerPart::OnDeathHandler);
    _hasNewModels = true;
}

void RagdollHealthControllerPart::OnInitializationEnded() {
    // Rewinding ends an initialization in every frame, and most of those bring only poses.
    if (!std::exchange(_hasNewModels, false)) {
        return;
    }
    // The joint has to follow the new model both ways: a bone that arrives dead comes off, and one
    // torn off before a rewind is joined on again.
    if (RuntimeModel()->IsDead) {
        OnDeathHandler({});
    } else {
        Reattach();
    }
}

plonx::BoneType RagdollHealthControllerPart::BoneType() const {
    return _boneController->boneType;
}

void RagdollHealthControllerPart::Damage(Vec2 damagePoint, float damage, DamageType damageType, bool damageInactive,
                                         Vec2 pushDirection) {
    if (!damageInactive && !_ragdollController->Enabled()) {
        return;
    }
    ApplyInnerDamage(damagePoint, damage, damageType);

    const Vec2 direction = Normalized(pushDirection);
    if (_rigidbody && direction != Vec2()) {
        // A hit of 50 pushes with an impulse of 20, whatever the scale of the ragdoll.
        _rigidbody->AddForceAt(direction * damage * ForceDamageCoefficient, damagePoint, ForceMode::Impulse);
    }
}

void RagdollHealthControllerPart::HandleCollision(const Collision& collision, DamageType type) {
    const Body* other =
        collision.Other ? collision.Other->GetNode().GetComponentInParent<Body>() : collision.OtherBody.Get();
    if (other) {
        OnCollided(collision, *other, type);
    }
}

void RagdollHealthControllerPart::OnCollided(const Collision& collision, const Body& other, DamageType type) {
    const HealthInitializationModel& health = *DefaultHealthDataContainer->Model;
    if (!_rigidbody || Length(collision.RelativeVelocity) < health.CollisionMinVelocityToDamageObject) {
        return;
    }
    // By now the impact has stopped the bone, so its speed is taken from the contact: otherwise no fall would hurt.
    const Vec2 ownVelocity = other.Velocity() - collision.RelativeVelocity;
    const float squaredSpeeds = LengthSquared(other.Velocity()) + LengthSquared(ownVelocity);
    // A bone of mass 2 that falls at speed 10 onto resting ground has 100 * 2 = 200 here; at a
    // rate of 0.15 that makes 30, before the multiplier from the settings.
    const float damage =
        squaredSpeeds * _rigidbody->Mass() * DamageRateAgainst(other) * health.CollisionVelocityDamageMult;
    // An impact is dropped only if it is too small both before and after scaling. At scale 0.5, a
    // hit of 0.6 times MinDamage counts, because it will be doubled.
    const bool isSlight = damage < MinDamage && damage / MeanScaleOf(*RootScaleController) < MinDamage;
    const bool isSoft = collision.Other && collision.Other->GetNode().GetComponent<IgnoreFallCollision>();
    if (!isSlight && !isSoft) {
        ApplyInnerDamage(collision.Point, damage, type);
    }
}

float RagdollHealthControllerPart::DamageRateAgainst(const Body& other) const {
    // Static bodies are given a mass of 500. A ragdoll of 80 in all meets them at the big-object
    // rate, since 500 is over 240, but one of 200 does so at the ordinary rate, since 500 is under
    // 600.
    const float otherMass = other.Type() == BodyType::Static ? StaticObjectMass : other.Mass();
    if (otherMass < _rigidbody->Mass()) {
        return AlternativeDamageCoefficient;
    }
    return otherMass > MaxMassDifferenceRate * CalculateTotalMass() ? BigObjectsDamageRate : DamageRate;
}

float RagdollHealthControllerPart::CalculateTotalMass() const {
    float total = 0;
    for (const Ref<DragRagdoll>& bone : _ragdollController->GetAllRagdollPhysicComponent()) {
        total += bone && bone->_rigidbody2D ? bone->_rigidbody2D->Mass() : 0;
    }
    return total;
}

void RagdollHealthControllerPart::ApplyInnerDamage(Vec2 point, float damage, DamageType type) {
    // An indestructible bone stops here, so the hit wears no armour, marks no sprite and fires no
    // event.
    if (!IsDestructible()) {
        return;
    }
    const float amount = CalculateProtection(point, damage / MeanScaleOf(*RootScaleController), type);
    RuntimeModel()->Damage(amount, type);
    OnDamaged.Fire(point, type, amount);
}

float RagdollHealthControllerPart::CalculateProtection(Vec2 point, float damage, DamageType /*type*/) const {
    // Held by reference, because Reduce has to act on the ragdoll's own layers and not on a copy.
    ProtectionLayerMap& armour = _destructionSystem->InitialProtectionLayers();
    for (const RagdollBonePartType type : ProtectionQueue) {
        if (const auto layer = armour.find(type); layer != armour.end()) {
            damage = layer->second.Reduce(damage);
        }
        // Each sprite is marked with what is left after its own armour. If the dress lets 6 of 10
        // through and the skin has no armour, both are marked with 6.
        _collisionDetector->DamageSprite(type, point, damage);
    }
    return damage;
}

std::vector<ProtectionLayer*> RagdollHealthControllerPart::ProtectionLayers() const {
    std::vector<ProtectionLayer*> layers;
    for (auto& [type, layer] : _destructionSystem->InitialProtectionLayers()) {
        // These point into the shared map, whose nodes stay in place, so a pointer lasts until its
        // layer is erased, as SetDressProtection does when given no layer.
        layers.push_back(&layer);
    }
    return layers;
}

void RagdollHealthControllerPart::SetDressProtection(const std::optional<ProtectionLayer>& layer) const {
    ProtectionLayerMap& armour = _destructionSystem->InitialProtectionLayers();
    if (layer) {
        armour.insert_or_assign(RagdollBonePartType::Dress, *layer);
    } else {
        armour.erase(RagdollBonePartType::Dress);
    }
}

void RagdollHealthControllerPart::OnDeathHandler(const DeathData& data) {
    // Calcium keeps every limb on, and a bone that dies then leaves the ragdoll alive.
    const auto* effects = FindAtRoot<SyringsEffectController>();
    if (_joint && !(effects && effects->IsCalsiumEnabled())) {
        // The joint goes off before the event, so that listeners already find IsTornOff true. A
        // bone with no joint never gets here, and its death is not reported.
        _joint->SetEnabled(false);
        OnDeath.Fire(*this, data);
    }
}

void RagdollHealthControllerPart::Heal() {
    // Asks for the whole starting amount, which is enough even from zero.
    RuntimeModel()->Regenerate(RuntimeModel()->StartHp);
    Reattach();
}

void RagdollHealthControllerPart::Reattach() const {
    if (_joint) {
        _joint->SetEnabled(true);
    }
}

}  // namespace plonx
