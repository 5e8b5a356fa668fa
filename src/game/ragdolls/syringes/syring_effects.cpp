/*
 * Carries out the syringe and flask effects on a ragdoll or another object. Some act at once, by
 * setting flags, temperatures or health; the others hand a routine to SyringsEffectController
 * through StartEffect, and it goes on over time. Those routines hold Refs and test them again
 * after waiting, because the flask, the bones or the ragdoll can be gone by then. Regeneration
 * first stops the running effects and then resets what they change: hide distances, bone scales,
 * heat and animation.
 */
#include "game/ragdolls/syringes/syring_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/particles/particle_system.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/health/death_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/sprites/material_controller.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"

namespace plonx {
namespace {

/// The temperature parts of the whole object that the collider belongs to.
std::vector<ObjectTemperatureController*> HeatOfObject(const Collider& collider) {
    // Climbs from the collider to its interactable object and on to the keeper's root, then takes
    // the temperature parts below it, inactive ones too. A collider outside such an object gives
    // an empty list, and the callers' loops then do nothing.
    auto* interactable = collider.GetNode().GetComponentInParent<InteractableObject>();
    BaseComponentsKeeper* keeper = interactable ? interactable->Keeper().Get() : nullptr;
    if (!keeper) {
        return {};
    }
    return keeper->GetRoot().GetNode().GetComponentsInChildren<ObjectTemperatureController>(Inactive::Include);
}

/// Sizes a bone, keeping the sign of its x scale: a mirrored ragdoll stays mirrored.
Vec3 SizedLike(Vec3 scale, float size) {
    // A scale of (-1, 1, 1) and a size of 1.5 give (-1.5, 1.5, 1.5). The size replaces the old
    // scale and does not multiply it.
    return {std::copysign(size, scale.x), size, size};
}

// A missing health controller does not count as dead, but a missing ragdoll does.
bool IsAlive(const RagdollController* ragdoll, const RagdollHealthController* health) {
    return ragdoll && !ragdoll->IsDead() && !(health && health->IsDead());
}

/// Plays each animation for a while, and then the one that played before.
Routine PlayInTurn(SyringsEffectController& /*effects*/, Ref<RagdollAnimationController> animation,
                   std::vector<RagdollAnimationPtr> animations, float duration) {
    // Read before the first change, as this is what plays again at the end. Three animations of 2
    // seconds each put it off for about 6.
    const RagdollAnimationPtr before = animation->CurrentAnimationContainer();
    for (const RagdollAnimationPtr& played : animations) {
        if (!animation) {
            co_return;
        }
        animation->PlayAnimation(played);
        co_await Seconds(duration);
    }
    if (animation) {
        animation->PlayAnimation(before);
    }
}

std::string IdOf(const ObjectController& object) {
    const auto entry = object.defaultModelProvider.lock();
    const auto identification = entry ? entry->ObjectIdentificationParams() : nullptr;
    return identification ? identification->Id : std::string();
}

}  // namespace

bool AcidPotionEffect::ApplyEffect(Collider& /*collider*/, RagdollController* /*ragdoll*/,
                                   RagdollBalancerController* balancer, RagdollHealthController* health,
                                   RagdollAnimationController* animation, SyringsEffectController* effects) {
    // IsDestructible is false for a null health controller. The animation controller may be null,
    // and Dissolve then leaves the burning out.
    if (!IsDestructible(health) || !balancer || !effects) {
        return false;
    }
    // Taken in world space once and turned into a point local to each layer, so that it moves
    // along with the bones afterwards.
    const Vec2 source = GetNode().Position();
    std::vector<HideSettings> settings;
    for (const auto& [type, bone] : balancer->BoneControllers()) {
        if (!bone) {
            continue;
        }
        // The number is the hide distance that a layer starts from, not a time. With
        // `_additionalDelay` at 0.5, dress starts at 0, skin at 0.5 and meat at 1.
        const std::pair<RagdollBonePartType, float> layers[] = {
            {RagdollBonePartType::Dress, 0},
            {RagdollBonePartType::Skin, _additionalDelay},
            {RagdollBonePartType::Meat, 2 * _additionalDelay},
        };
        for (const auto& [layer, start] : layers) {
            const RagdollBonePart* part = bone->GetRagdollBonePart(layer);
            if (auto* material = part ? part->GetNode().GetComponent<MaterialController>() : nullptr) {
                settings.push_back({material, Vec3(part->GetNode().InverseTransformPoint(source), 0), start});
            }
        }
    }
    // Copied out of the effect, because a flask is destroyed right after applying it while the
    // routine still runs.
    const Timing timing{_maxHideDistance, _hideTime, _ratioDeathAnimation, _ratioDeathRagdoll,
                        _burningAnimationContainer};
    effects->StartEffect([&](SyringsEffectController& owner) {
        return Dissolve(owner, Ref<RagdollHealthController>(health), Ref<RagdollAnimationController>(animation),
                        std::move(settings), timing);
    });
    return true;
}

Routine AcidPotionEffect::Dissolve(SyringsEffectController& /*effects*/, Ref<RagdollHealthController> health,
                                   Ref<RagdollAnimationController> animation, std::vector<HideSettings> settings,
                                   Timing timing) {
    const double start = Time::UnscaledNow();
    // A hide time of 0 skips the loop, and the division with it, and goes straight to the final
    // hiding and the kill.
    while (Time::UnscaledNow() < start + timing.HideTime) {
        const auto progress = static_cast<float>((Time::UnscaledNow() - start) / timing.HideTime);
        // Comparing with the current animation keeps the burning one from restarting at each step,
        // and brings it back if something else has been played since. With a ratio of 0.25 and a
        // hide time of 8 it begins after about 2 seconds.
        if (progress >= timing.RatioDeathAnimation && animation && timing.Burning &&
            animation->CurrentAnimationContainer() != timing.Burning) {
            animation->PlayAnimation(timing.Burning);
        }
        if (progress >= timing.RatioDeathRagdoll && health && !health->IsDead()) {
            Kill(*health);
        }
        for (const HideSettings& setting : settings) {
            if (!setting.MaterialController) {
                continue;
            }
            // Each layer goes from its own start to the shared maximum, which they all reach at
            // progress 1. With a maximum of 4, halfway through, a layer that starts at 0 stands at
            // 2 and one that starts at 1 stands at 2.5.
            const float distance =
                setting.AdditionalDelay + Clamp01(progress) * (timing.MaxHideDistance - setting.AdditionalDelay);
            // The distance only grows here: a layer already hidden further, by an earlier dose for
            // instance, keeps its value.
            setting.MaterialController->SetHideDistance(std::max(setting.MaterialController->HideDistance(), distance));
            setting.MaterialController->SetHideFromPosition(setting.LocalPoint);
        }
        co_await Seconds(_animationDelay);
    }
    // The last step of the loop falls short of progress 1, so the layers are hidden in full here.
    for (const HideSettings& setting : settings) {
        if (setting.MaterialController) {
            setting.MaterialController->SetHideDistance(MaterialController::HideEverything);
        }
    }
    // Paused or slowed, the loop can end before the deadly share of its time: a body without flesh does not live.
    if (health && !health->IsDead()) {
        Kill(*health);
    }
}

bool AnimatriksSyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll,
                                         RagdollBalancerController* /*balancer*/, RagdollHealthController* health,
                                         RagdollAnimationController* animation, SyringsEffectController* effects) {
    if (IsAlive(ragdoll, health) && animation && effects) {
        // Held between 0 and the size of the list, so that the resize below can only shorten it: 5
        // asked of 3 gives 3, and -1 gives 0.
        const int count = std::clamp(_animationsCount, 0, static_cast<int>(_possibleAnimations.size()));
        // A copy, so that the shuffle does not reorder the effect's own list. Cutting the shuffled
        // copy gives a random choice that uses no entry twice.
        std::vector<RagdollAnimationPtr> animations = _possibleAnimations;
        Shuffle(animations);
        animations.resize(static_cast<std::size_t>(count));
        effects->StartEffect([&](SyringsEffectController& owner) {
            return PlayInTurn(owner, Ref<RagdollAnimationController>(animation), std::move(animations),
                              _animationDuration);
        });
    }
    return true;
}

bool CalciumSyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* /*ragdoll*/,
                                      RagdollBalancerController* /*balancer*/, RagdollHealthController* /*health*/,
                                      RagdollAnimationController* /*animation*/, SyringsEffectController* effects) {
    // The flag on the controller is the whole effect; no routine is started.
    if (effects) {
        effects->SetIsCalsiumEnabled(true);
    }
    return false;
}

bool ExploderSyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll,
                                       RagdollBalancerController* balancer, RagdollHealthController* health,
                                       RagdollAnimationController* /*animation*/, SyringsEffectController* effects) {
    if (!IsDestructible(health) || !ragdoll || !balancer || !effects) {
        return false;
    }
    std::vector<ExplodeSettings> settings;
    for (const auto& [type, bone] : balancer->BoneControllers()) {
        if (bone) {
            settings.push_back({bone, DissolvingLayers(*bone)});
        }
    }
    // Bones burst in random order, and each entry carries its own layers, so the two stay
    // together.
    Shuffle(settings);
    const Timing timing{_explodeAnimDelay, _exlodeAnimDuration, _randomScale, _explodeParticles};
    effects->StartEffect([&](SyringsEffectController& owner) {
        return Sequence(owner, Ref<RagdollController>(ragdoll), std::move(settings), timing);
    });
    // The lethal hit lands at once, while the bones go on swelling one after another. Sequence
    // does not look at death and stops early only when the ragdoll object itself is gone.
    Kill(*health);
    return true;
}

Routine ExploderSyringEffect::Sequence(SyringsEffectController& /*effects*/, Ref<RagdollController> ragdoll,
                                       std::vector<ExplodeSettings> settings, Timing timing) {
    for (ExplodeSettings& setting : settings) {
        if (!ragdoll) {
            co_return;
        }
        // Not awaited, so the swellings overlap. With a delay of 0.1 and a duration of 0.5, the
        // second bone starts when the first is a fifth of the way. The entry can be moved from
        // because it is used once.
        Swell(*ragdoll, std::move(setting), timing);
        co_await Seconds(timing.Delay);
    }
}

Routine ExploderSyringEffect::Swell(RagdollController& /*ragdoll*/, ExplodeSettings setting, Timing timing) {
    const Ref<RagdollBoneController> bone = setting.RagdollBoneController;
    if (!bone) {
        co_return;
    }
    const Vec3 initial = bone->GetNode().LocalScale();
    const Vec3 target = SizedLike(initial, Random::Range(timing.RandomScale.x, timing.RandomScale.y));
    const double start = Time::UnscaledNow();
    while (bone && Time::UnscaledNow() < start + timing.Duration) {
        const auto share = Clamp01(static_cast<float>((Time::UnscaledNow() - start) / timing.Duration));
        // From -1 towards -1.5, a share of 0.5 gives -1.25. Working from the initial scale and not
        // the present one keeps the pace even.
        bone->GetNode().SetLocalScale(initial + (target - initial) * share);
        co_await NextFrame();
    }
    if (!bone) {
        co_return;
    }
    // The last frame of the loop may stop short of the target, and with a duration of 0 the loop
    // does not run at all.
    bone->GetNode().SetLocalScale(target);
    for (const Ref<MaterialController>& layer : setting.MaterialControllers) {
        if (layer) {
            layer->SetHideDistance(MaterialController::HideEverything);
        }
    }
    if (timing.Particles && bone->GetNode().GetScene()) {
        constexpr float ParticlesLife = 1;
        // Placed in the scene at the bone's position, with a lifetime of its own that does not
        // wait for the bone.
        Node& burst =
            Instantiate(timing.Particles, *bone->GetNode().GetScene(), {.Position = bone->GetNode().Position()});
        if (auto* particles = burst.GetComponentInChildren<ParticleSystem>()) {
            particles->Play();
        }
        burst.DestroyAfter(ParticlesLife);
    }
}

bool FireflySyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll,
                                      RagdollBalancerController* /*balancer*/, RagdollHealthController* /*health*/,
                                      RagdollAnimationController* /*animation*/, SyringsEffectController* effects) {
    if (!effects) {
        return false;
    }
    // A null ragdoll is accepted: the firefly flag is still set, and Die finds nothing to kill.
    effects->StartEffect(
        [&](SyringsEffectController& owner) { return Die(owner, Ref<RagdollController>(ragdoll), _deadTimer); });
    effects->SetFireflyEnabled(true);
    return true;
}

Routine FireflySyringEffect::Die(SyringsEffectController& /*effects*/, Ref<RagdollController> ragdoll, float delay) {
    co_await Seconds(delay);
    if (ragdoll) {
        ragdoll->RegisterDeath({.Reason = DamageType::Burned});
    }
}

bool FireproofSyringEffect::ApplyEffect(Collider& collider, RagdollController* /*ragdoll*/,
                                        RagdollBalancerController* /*balancer*/, RagdollHealthController* /*health*/,
                                        RagdollAnimationController* /*animation*/,
                                        SyringsEffectController* /*effects*/) {
    // Works from the collider and needs no ragdoll, so other interactable objects are covered too.
    for (ObjectTemperatureController* heat : HeatOfObject(collider)) {
        heat->SetIsFireResistance(true);
    }
    return true;
}

bool FirestarterSyringEffect::ApplyEffect(Collider& collider, RagdollController* /*ragdoll*/,
                                          RagdollBalancerController* /*balancer*/, RagdollHealthController* /*health*/,
                                          RagdollAnimationController* /*animation*/,
                                          SyringsEffectController* /*effects*/) {
    for (ObjectTemperatureController* heat : HeatOfObject(collider)) {
        // Each part gets twice its own threshold: 300 becomes 600.
        heat->SetTemperature(2 * heat->TemperatureToFire());
    }
    return true;
}

bool ImmortalitySyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll,
                                          RagdollBalancerController* /*balancer*/, RagdollHealthController* /*health*/,
                                          RagdollAnimationController* /*animation*/,
                                          SyringsEffectController* /*effects*/) {
    if (!ragdoll) {
        return false;
    }
    // The search goes down from the ragdoll's node and includes inactive nodes, so parts that are
    // switched off at the moment are covered as well.
    const Node& root = ragdoll->GetNode();
    for (IDestructibleStateController* part :
         root.GetComponentsInChildren<IDestructibleStateController>(Inactive::Include)) {
        part->ChangeIsDestructibleState(false);
    }
    for (ObjectTemperatureController* heat :
         root.GetComponentsInChildren<ObjectTemperatureController>(Inactive::Include)) {
        heat->SetIsFireResistance(true);
    }
    return true;
}

void MutationSyringEffect::Construct(Container& container) {
    container.Fill(_objectsSpawner, _objectDestructionService);
}

bool MutationSyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll,
                                       RagdollBalancerController* /*balancer*/, RagdollHealthController* /*health*/,
                                       RagdollAnimationController* /*animation*/, SyringsEffectController* effects) {
    // The ragdoll that this effect has spawned is refused, or the same syringe touching it would
    // replace it again.
    if (!ragdoll || !effects || ragdoll == _spawnedController.Get()) {
        return false;
    }
    effects->StartEffect([&](SyringsEffectController& owner) {
        return Mutate(owner, Ref<MutationSyringEffect>(this), Ref<RagdollController>(ragdoll));
    });
    return true;
}

Routine MutationSyringEffect::Mutate(SyringsEffectController& /*effects*/, Ref<MutationSyringEffect> effect,
                                     Ref<RagdollController> ragdoll) {
    constexpr float ParticleLife = 5;
    const RagdollBalancerController* balancer = ragdoll->_balancerRoot.Get();
    // A default iterator stands in when there is no balancer. It must not be compared with
    // `end()`, so the test of `balancer` has to stay ahead of that comparison below.
    const auto hip =
        balancer ? balancer->BoneControllers().find(BoneType::HIP_MID) : decltype(balancer->BoneControllers().end()){};
    if (effect && effect->_particle && balancer && hip != balancer->BoneControllers().end() && hip->second) {
        Node& cloud = Instantiate(effect->_particle, *ragdoll->GetNode().GetScene(),
                                  {.Position = hip->second->GetNode().Position()});
        if (auto* particles = cloud.GetComponentInChildren<ParticleSystem>()) {
            particles->Play();
        }
        cloud.DestroyAfter(ParticleLife);
    }
    co_await Seconds(effect ? effect->_delay : 0);
    // Replace needs the effect itself, so if the syringe is gone after the delay the ragdoll stays
    // as it is.
    if (effect && ragdoll) {
        effect->Replace(*ragdoll);
    }
}

void MutationSyringEffect::Replace(RagdollController& ragdoll) {
    const std::string ownId = IdOf(ragdoll);
    std::vector<std::shared_ptr<ObjectDataContainer>> others;
    for (const auto& entry : _possibleRagdolls) {
        // Entries without data and those with the ragdoll's own id drop out, so that the pick is
        // of another kind.
        if (entry && entry->ObjectData && entry->ObjectData->Id != ownId) {
            others.push_back(entry);
        }
    }
    // This return and the one after the spawn leave the old ragdoll in place; it is removed only
    // once its replacement exists.
    if (others.empty() || !_objectsSpawner || !_objectDestructionService) {
        return;
    }
    const std::string& id = Random::Pick(others)->ObjectData->Id;
    auto* spawned = dynamic_cast<RagdollController*>(_objectsSpawner->TryToSpawnById(id));
    if (!spawned) {
        return;
    }
    _spawnedController = spawned;
    const RagdollBalancerController* from = ragdoll._balancerRoot.Get();
    const RagdollBalancerController* to = spawned->_balancerRoot.Get();
    if (from && to) {
        if (from->animationController && to->animationController) {
            to->animationController->PlayAnimation(from->animationController->CurrentAnimationContainer());
        }
        const auto& fromBones = from->BoneControllers();
        // The new root goes to the old hip before the bones are posed, because moving a parent
        // afterwards would carry placed bones with it.
        if (const auto hip = fromBones.find(BoneType::HIP_MID); hip != fromBones.end() && hip->second) {
            spawned->GetNode().SetPosition(hip->second->GetNode().Position());
        }
        // Parents first, so that placing a bone does not move one that is placed already.
        if (to->rootTransform) {
            to->rootTransform->ForEachNode([&fromBones](Node& node) {
                const auto* bone = node.GetComponent<RagdollBoneController>();
                // Nodes that are not bones, and bones that the old ragdoll lacks, get `end()` and
                // are not posed.
                const auto source = bone ? fromBones.find(bone->BoneType()) : fromBones.end();
                if (source != fromBones.end() && source->second) {
                    node.SetPose(source->second->GetNode().Position(), source->second->GetNode().Rotation());
                }
            });
        }
    }
    // Comes last, because the animation, the hip and the bone poses are read from the old ragdoll
    // up to here.
    _objectDestructionService->DestroyByController(ragdoll);
}

bool RegenSyringEffect::ApplyEffect(Collider& collider, RagdollController* ragdoll, RagdollBalancerController* balancer,
                                    RagdollHealthController* health, RagdollAnimationController* animation,
                                    SyringsEffectController* effects) {
    // Comes first: a dissolve or a swelling still running would write its hide distances and
    // scales over the ones restored below.
    if (effects) {
        effects->StopAllEffects();
    }
    if (health) {
        // When the collider belongs to a health part, that part is passed on to the healing;
        // otherwise the call without a part is used.
        if (const auto* part = collider.GetNode().GetComponentInParent<RagdollHealthControllerPart>()) {
            health->Heal(*part);
        } else {
            health->Heal();
        }
    }
    if (balancer) {
        for (const auto& [type, bone] : balancer->BoneControllers()) {
            if (!bone) {
                continue;
            }
            // Goes through all the bone's parts, not just the dress, skin and meat that the other
            // effects hide.
            for (const auto& [layer, part] : bone->RagdollBoneParts()) {
                if (auto* material = part ? part->GetNode().GetComponent<MaterialController>() : nullptr) {
                    material->SetHideDistance(0);
                    material->SetHideFromPosition(Vec3(0));
                }
            }
            // Sets the size to 1 whatever it was before: (-1.4, 1.4, 1.4) becomes (-1, 1, 1).
            bone->GetNode().SetLocalScale(SizedLike(bone->GetNode().LocalScale(), 1));
        }
    }
    if (ragdoll) {
        for (ObjectTemperatureController* heat :
             ragdoll->GetNode().GetComponentsInChildren<ObjectTemperatureController>(Inactive::Include)) {
            heat->SetTemperature(0);
            heat->SetBurningPercent(0);
        }
    }
    if (animation) {
        if (_defaultAnimation) {
            animation->PlayAnimation(_defaultAnimation);
        }
        // Cleared even when there is no default animation to play.
        animation->SetIsBurning(false);
    }
    return true;
}

bool TranquilizerSyringEffect::ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll,
                                           RagdollBalancerController* /*balancer*/, RagdollHealthController* health,
                                           RagdollAnimationController* animation, SyringsEffectController* effects) {
    if (IsAlive(ragdoll, health) && animation && effects) {
        effects->StartEffect([&](SyringsEffectController& owner) {
            // A list of one: the ragdoll is given this animation for the set time and then takes
            // up its earlier one.
            return PlayInTurn(owner, Ref<RagdollAnimationController>(animation), {_layRagdollAnimationContainer},
                              _tranquilizeDuration);
        });
    }
    return true;
}

}  // namespace plonx
