/*
 * Holds two parts, one that turns zone entries into activations and one that spins a body. An
 * entry has to pass the trigger, own-kind and layer filters before the activatable parts found
 * from the object's root are switched on.
 */
#include "game/content/props/small_props.h"

#include "engine/physics/body.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/objects/components/activatable.h"
#include "game/objects/object_controller.h"

namespace plonx {

void ActivateTrigger::Start() {
    if (_damageZone) {
        _damageZone->OnTriggerEntered.Subscribe(this, &ActivateTrigger::OnEntered);
    }
}

bool ActivateTrigger::IsOfOwnKind(const Collider& other) {
    BaseComponentsKeeper* keeper = Keeper().Get();
    const ObjectController* own = keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<ObjectController>(true) : nullptr;
    const auto* theirs = other.GetNode().GetComponentInParent<ObjectController>();
    if (!own || !theirs) {
        return false;
    }
    // The entries are held weakly. If its own entry is missing or expired, nothing counts as its
    // own kind, so the entry goes on to the layer test.
    const auto ownEntry = own->defaultModelProvider.lock();
    return ownEntry && ownEntry == theirs->defaultModelProvider.lock();
}

void ActivateTrigger::OnEntered(Collider& other) {
    if (!_detectTrigger && other.IsTrigger()) {
        return;
    }
    if (!_selfDetection && IsOfOwnKind(other)) {
        return;
    }
    const int layer = other.GetNode().Layer();
    if (layer == GameObjectPhysicsLayer::SceneBounds || layer == GameObjectPhysicsLayer::IgnoreAllLayers) {
        return;
    }
    BaseComponentsKeeper* keeper = Keeper().Get();
    if (!keeper) {
        return;
    }
    for (IActivatable* activatable : keeper->GetAllComponentsOfTypeInRoot<IActivatable>(false).ToVector()) {
        activatable->ChangeActivatedState(true);
    }
}

void ObjectRotator::FixedUpdate() {
    if (_rigidbody) {
        // At 90 degrees a second and a step of 0.02 s, each step adds 1.8 degrees.
        _rigidbody->MoveRotation(_rigidbody->Rotation() + _speed * Time::FixedStep());
    }
}

}  // namespace plonx
