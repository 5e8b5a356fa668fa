/*
 * Turns the travel of a plunger into doses of an effect. The liquid level falls with the plunger's
 * position at each physics step, or by a steady push each frame; both ways hand the earlier level
 * to Pump, which adds up the travel and asks for a dose once enough has gathered. The trigger
 * handlers decide who gets it: the object that the needle is pinned in or, with nothing pinned,
 * whatever is in the spray zone. Start records the full level that the liquid's scale is measured
 * against.
 */
#include "game/ragdolls/syringes/syringe_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/render/particles/particle_system.h"
#include "game/common/presentation/effect_sound.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/catalogue/object_data.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/syringes/base_syrings_effect.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"

namespace plonx {
namespace {

constexpr std::string_view AutoInjectPreference = "SyringsAutoInject";
/// How long a pinned target is spared a second dose.
constexpr float ForgetAppliedEvery = 1;

}  // namespace

// Matches on the catalogue entry itself or on an equal Id. The object is handed out even when the
// answer is false, and may be null, so callers read it only after a true one.
bool IsSupportedTarget(const Collider& collider, const std::vector<std::shared_ptr<ObjectDataContainer>>& entries,
                       ObjectController** object) {
    auto* controller = collider.GetNode().GetComponentInParent<ObjectController>();
    if (object) {
        *object = controller;
    }
    const auto provider = controller ? controller->defaultModelProvider.lock() : nullptr;
    if (!provider) {
        return false;
    }
    const auto identification = provider->ObjectIdentificationParams();
    return std::ranges::any_of(entries, [&](const std::shared_ptr<ObjectDataContainer>& entry) {
        return entry && (entry.get() == provider.get() ||
                         (identification && entry->ObjectData && entry->ObjectData->Id == identification->Id));
    });
}

// Health is searched below the balancer, animation and effects below the ragdoll. Whatever is not
// found is passed on as null.
void ApplySyringeEffect(BaseSyringsEffect& effect, Collider& collider) {
    auto* ragdoll = collider.GetNode().GetComponentInParent<RagdollController>();
    auto* balancer = collider.GetNode().GetComponentInParent<RagdollBalancerController>();
    RagdollHealthController* health =
        balancer ? balancer->GetNode().GetComponentInChildren<RagdollHealthController>(Inactive::Include) : nullptr;
    const Node* root = ragdoll ? &ragdoll->GetNode() : nullptr;
    auto* animation = root ? root->GetComponentInChildren<RagdollAnimationController>(Inactive::Include) : nullptr;
    auto* effects = root ? root->GetComponentInChildren<SyringsEffectController>(Inactive::Include) : nullptr;
    effect.ApplyEffect(collider, ragdoll, balancer, health, animation, effects);
}

float SyringeController::Anchor() const {
    return _movablePartJoint ? _movablePartJoint->ConnectedAnchor().x : 0;
}

void SyringeController::Start() {
    _initialCachedAnchor = Anchor();
    _baseSyringsEffect = GetNode().GetComponentInParent<BaseSyringsEffect>();
    if (!_baseSyringsEffect) {
        _baseSyringsEffect = GetNode().GetComponentInChildren<BaseSyringsEffect>(Inactive::Include);
    }
    if (_damageZoneTrigger) {
        _damageZoneTrigger->OnTriggerEntered.Subscribe(this, &SyringeController::OnNeedleEntered);
        _damageZoneTrigger->OnTriggerExited.Subscribe(this, &SyringeController::OnNeedleExited);
    }
    if (_spreadZonetrigger) {
        _spreadZonetrigger->OnTriggerEntered.Subscribe(this, &SyringeController::OnSprayEntered);
        _spreadZonetrigger->OnTriggerExited.Subscribe(this, &SyringeController::OnSprayExited);
    }
    if (BaseComponentsKeeper* keeper = Keeper().Get()) {
        _objectFlipper = keeper->TryToGetFirstComponentOfTypeInRoot<AbstractObjectFlipper>(false);
    }
    if (_objectFlipper) {
        _objectFlipper->OnObjectFlippedEvent.Subscribe(this, &SyringeController::OnFlipped);
        OnFlipped(_objectFlipper->IsFlipped());
    }
    // Needed even after OnFlipped, which returns early for an unflipped syringe and leaves the
    // limits unset.
    LimitPlunger(Anchor());
    ForgetApplied();
}

void SyringeController::FixedUpdate() {
    if (!_movablePart || !_ownPart || !_movablePartJoint) {
        return;
    }
    Node& plunger = _movablePart->GetNode();
    plunger.SetRotation(MoveTowardsAngle(plunger.Rotation(), _ownPart->GetNode().Rotation(),
                                         _additionalStabializeSpeed * Time::FixedStep()));

    const float previous = Anchor();
    // The level follows the plunger down but not up: unflipped, at level 0.5 and a local x of
    // -0.3, it becomes 0.3, and with the plunger back at -0.5 the smaller 0.3 stays. A level that
    // fell below 0 is put back to 0 on the next step.
    const float reach = (_jointFlipped ? _pompSencetivity : 0) - plunger.LocalPosition().x;
    SetAnchor(previous < 0 ? 0 : std::min(previous, reach));
    Pump(previous);
}

bool SyringeController::TryStartShot() {
    const float previous = Anchor();
    SetAnchor(MoveTowards(previous, 0, _thirdfingerShootInputSpeed * Time::Delta()));
    Pump(previous);
    return true;
}

// Stopping early gives a dose at once, however little was pushed since the last. At level 0 a stop
// is ignored, since Empty is then about to end by itself and give the last dose.
void SyringeController::ChangeActivatedState(bool state) {
    if (state && !_activateAnimation.IsRunning() && Anchor() > 0) {
        _activateAnimation = Empty();
    } else if (!state && _activateAnimation.IsRunning() && Anchor() > 0) {
        _activateAnimation.Stop();
        _activateAnimation = {};
        TryApplyEffect();
    }
}

void SyringeController::TryApplyEffect() {
    if (!_baseSyringsEffect) {
        return;
    }
    if (!_cachedCollider) {
        if (_particleSystem) {
            PlayWithSound(*_particleSystem);
        }
        for (const auto& [collider, object] : _spreadColliders) {
            if (collider && object) {
                // Recorded but not checked here, so that a needle going in before the next
                // clearing gives nothing more to an object just sprayed.
                _applyedControllers.insert(object);
                ApplyTo(*collider);
            }
        }
        return;
    }
    if (_cahcedObjectController && !_applyedControllers.contains(_cahcedObjectController)) {
        _applyedControllers.insert(_cahcedObjectController);
        ApplyTo(*_cachedCollider);
        if (_injectSound) {
            _injectSound->Play();
        }
    }
}

void SyringeController::SetAnchor(float anchor) {
    if (!_movablePartJoint || anchor == Anchor()) {
        return;
    }
    _movablePartJoint->SetConnectedAnchor({anchor, _movablePartJoint->ConnectedAnchor().y});
    LimitPlunger(anchor);
    if (_liquidPivot) {
        Vec3 scale = _liquidPivot->LocalScale();
        // A level of 0.1 from a full 0.4 gives 0.25. The test for 0 avoids dividing by an empty
        // start.
        scale.x = _initialCachedAnchor == 0 ? 0 : Clamp01(anchor / _initialCachedAnchor);
        _liquidPivot->SetLocalScale(scale);
    }
}

void SyringeController::Pump(float previous) {
    const float anchor = Anchor();
    _cachedPompDistance += std::abs(anchor - previous);
    // The travel is spent whether or not the target took the dose, and any excess is dropped: with
    // a threshold of 0.02, a single step of 0.05 asks for one dose. At level 0 nothing is given
    // here; Empty gives that last dose itself.
    if (_cachedPompDistance >= _distanceToapplyEffect && anchor > 0) {
        TryApplyEffect();
        _cachedPompDistance = 0;
    }
}

void SyringeController::ApplyTo(Collider& collider) {
    if (_baseSyringsEffect) {
        ApplySyringeEffect(*_baseSyringsEffect, collider);
    }
}

void SyringeController::OnNeedleEntered(Collider& collider) {
    Body* body = collider.AttachedBody();
    ObjectController* object = nullptr;
    // The first body to be pinned keeps the needle until it leaves. The syringe's own two bodies
    // are ruled out, or it could pin itself to itself.
    if (!_connectionJoint || _connectionJoint->ConnectedBody() || !body || body == _ownPart.Get() ||
        body == _movablePart.Get() || !IsSupportedTarget(collider, _supportedDataContainers, &object)) {
        return;
    }
    _cachedCollider = collider;
    _cahcedObjectController = object;
    _connectionJoint->SetEnabled(true);
    _connectionJoint->SetConnectedBody(body);
    if (PlayerPrefsExtensions::GetBool(AutoInjectPreference)) {
        ChangeActivatedState(true);
    }
}

void SyringeController::OnNeedleExited(Collider& collider) {
    Body* body = collider.AttachedBody();
    // Compared by body, so any collider of the pinned body that leaves frees the needle. A running
    // Empty goes on, and sprays from then on.
    if (!_connectionJoint || !body || body != _connectionJoint->ConnectedBody()) {
        return;
    }
    _connectionJoint->SetEnabled(false);
    _connectionJoint->SetConnectedBody(nullptr);
    _cachedCollider = nullptr;
    _cahcedObjectController = nullptr;
    // Travel gathered in one target must not count towards a dose for the next.
    _cachedPompDistance = 0;
}

void SyringeController::OnSprayEntered(Collider& collider) {
    ObjectController* object = nullptr;
    if (IsSupportedTarget(collider, _supportedDataContainers, &object)) {
        // Kept by collider, so an object stays in reach until the last of its colliders has left.
        _spreadColliders[Ref<Collider>(collider)] = object;
    }
}

void SyringeController::OnSprayExited(Collider& collider) {
    _spreadColliders.erase(Ref<Collider>(collider));
}

void SyringeController::OnFlipped(bool isFlipped) {
    // The motor speeds are negated, not set, so a repeated call with the same state would turn
    // them back.
    if (isFlipped == _jointFlipped) {
        return;
    }
    if (_movablePartJoint) {
        _movablePartJoint->SetMotorSpeed(-_movablePartJoint->Motor().Speed);
    }
    if (_connectionJoint) {
        _connectionJoint->SetMotorSpeed(-_connectionJoint->Motor().Speed);
    }
    _jointFlipped = isFlipped;
    LimitPlunger(Anchor());
}

// The plunger may go in as far as the barrel's origin and never back out past the level. A mirrored syringe counts its
// travel the other way, so both limits change sign and place.
void SyringeController::LimitPlunger(float anchor) {
    if (!_movablePartJoint || !_ownPart) {
        return;
    }
    // A level of 0.5 on a barrel scaled by -2 gives a travel of 1, so limits of -1 to 0, or 0 to 1
    // when flipped. The scale's sign is dropped because the flag alone picks the side.
    const float travel = std::max(anchor, 0.0F) * std::abs(_ownPart->GetNode().LossyScale().x);
    _movablePartJoint->SetLimits(_jointFlipped ? JointLimits{0, travel} : JointLimits{-travel, 0});
}

// Clears on a fixed beat, not per target: one dosed 0.9 s after a clearing can take another dose
// 0.1 s later.
Routine SyringeController::ForgetApplied() {
    while (true) {
        co_await Seconds(ForgetAppliedEvery);
        _applyedControllers.clear();
    }
}

Routine SyringeController::Empty() {
    while (Anchor() > 0) {
        TryStartShot();
        co_await NextFrame();
    }
    SetAnchor(0);
    _activateAnimation = {};
    TryApplyEffect();
}

}  // namespace plonx
