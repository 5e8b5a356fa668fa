#pragma once

#include <vector>

#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/components/base_components_keeper.h"

namespace plonx {

// How functions find the parts of their target. "At root" is the root keeper alone, and "in object" is that keeper and
// all below it. A null target has no parts.

inline BaseComponentsKeeper* KeeperOf(BaseObjectComponent* target) {
    return target ? target->Keeper().Get() : nullptr;
}

template <class T>
T* FirstAtRoot(BaseObjectComponent* target) {
    return target ? target->FindAtRoot<T>() : nullptr;
}

template <class T>
T* FirstInObject(BaseObjectComponent* target) {
    BaseComponentsKeeper* keeper = KeeperOf(target);
    return keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<T>(true) : nullptr;
}

template <class T>
std::vector<T*> AllAtRoot(BaseObjectComponent* target) {
    BaseComponentsKeeper* keeper = KeeperOf(target);
    return keeper ? keeper->GetAllComponentsOfTypeInRoot<T>(false).ToVector() : std::vector<T*>();
}

template <class T>
std::vector<T*> AllInObject(BaseObjectComponent* target) {
    BaseComponentsKeeper* keeper = KeeperOf(target);
    return keeper ? keeper->GetAllComponentsOfTypeInRoot<T>(true).ToVector() : std::vector<T*>();
}

/// The node that says where a part is and how it is turned. It is the part's own, except at the root of a character,
/// which stays behind while the hip travels.
Node& PoseNodeOf(const Component& part);

/// A direction of a node as a vector of the world: turned and mirrored with it, and not scaled.
Vec2 ToWorldDirection(const Node& node, Vec2 direction);

}  // namespace plonx
