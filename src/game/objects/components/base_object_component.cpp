/*
 * Enters a part in one keeper's list and takes it out at destruction. Waking, Keeper() and
 * SetKeeperRuntime all lead to JoinKeeper, and the first that finds a keeper settles it.
 */
#include "game/objects/components/base_object_component.h"

namespace plonx {

void BaseObjectComponent::SetKeeperRuntime(BaseComponentsKeeper& keeper) {
    _keeper = keeper;
    JoinKeeper();
}

void BaseObjectComponent::Awake() {
    JoinKeeper();
}

void BaseObjectComponent::OnDestroy() {
    if (!_keeper) {
        return;
    }
    _keeper->TryToDeleteComponent(*this);
    OnPartDestroyed.Fire();
}

void BaseObjectComponent::JoinKeeper() {
    if (_registeredInKeeper) {
        return;
    }
    if (!_keeper) {
        _keeper = GetNode().GetComponentInParent<BaseComponentsKeeper>();
    }
    if (_keeper) {
        // Set before the call, because a hook that runs inside it may ask this part for its
        // keeper.
        _registeredInKeeper = true;
        _keeper->TryToAddComponent(*this);
    }
}

void ValidateObject(Node& root) {
    if (auto* keeper = root.GetComponent<BaseComponentsKeeper>()) {
        keeper->SetChildKeepers();
    }
    for (BaseObjectComponent* part : root.GetComponentsInChildren<BaseObjectComponent>(Inactive::Include)) {
        part->Validate();
    }
}

}  // namespace plonx
