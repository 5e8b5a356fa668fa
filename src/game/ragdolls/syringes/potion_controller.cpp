/*
 * Passes the effect found near the flask on to what the flask meets. Start looks up the effect and
 * subscribes to the trigger's entry and to the flask's death; both lead to OnEntered, the second
 * through a circle query. The two sets of targets already served are shared by both paths, so an
 * object with several colliders, or one touched just before the flask breaks, is dosed once.
 */
#include "game/ragdolls/syringes/potion_controller.h"

#include <array>

#include "engine/physics/physics.h"
#include "game/common/presentation/effect_sound.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/syringes/base_syrings_effect.h"
#include "game/ragdolls/syringes/syringe_controller.h"

namespace plonx {

void PotionController::Construct(Container& container) {
    container.Fill(_objectDestructionService);
}

void PotionController::Start() {
    _effect = GetNode().GetComponentInParent<BaseSyringsEffect>();
    if (!_effect) {
        _effect = GetNode().GetComponentInChildren<BaseSyringsEffect>(Inactive::Include);
    }
    if (_damageZoneTrugger) {
        _damageZoneTrugger->OnTriggerEntered.Subscribe(this, &PotionController::OnEntered);
    }
    if (auto* flask = FindAtRoot<ObjectController>()) {
        flask->OnDeath.Subscribe(this, &PotionController::OnBroken);
    }
}

void PotionController::OnEntered(Collider& collider) {
    ObjectController* object = nullptr;
    if (!IsSupportedTarget(collider, _supportedDataContainers, &object) ||
        _applyedColliders.contains(Ref<Collider>(collider)) ||
        _applyedControllers.contains(Ref<ObjectController>(object))) {
        return;
    }
    // Noted before the effect and the destruction below, so that a call that comes back here for
    // the same target returns early.
    _applyedColliders.insert(Ref<Collider>(collider));
    _applyedControllers.insert(Ref<ObjectController>(object));
    if (_effect) {
        ApplySyringeEffect(*_effect, collider);
    }
    if (_shatterEffect) {
        _shatterEffect->GetNode().SetActive(true);
        PlayWithSound(*_shatterEffect);
        _shatterEffect->Outlive();
        // Cleared so that just the first target sets off the burst.
        _shatterEffect = nullptr;
    }
    auto* flask = FindAtRoot<ObjectController>();
    if (flask && _objectDestructionService) {
        _objectDestructionService->DestroyByController(*flask);
    }
}

void PotionController::OnBroken(ObjectController& /*flask*/, const DeathData& /*death*/) {
    // Colliders beyond the 64 that fit are left out.
    std::array<Ref<Collider>, MaxColliders> found;
    const int count = Physics::OverlapCircle(GetNode().Position(), _radiusExplode, found);
    for (int i = 0; i < count; ++i) {
        if (found[i]) {
            OnEntered(*found[i]);
        }
    }
}

}  // namespace plonx
