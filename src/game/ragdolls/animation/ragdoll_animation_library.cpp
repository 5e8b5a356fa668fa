/*
 * Finds an animation by a linear scan that reads through each pointer, so the list must hold no
 * nulls.
 */
#include "game/ragdolls/animation/ragdoll_animation_library.h"

#include <algorithm>

namespace plonx {

RagdollAnimationPtr RagdollAnimationLibrary::GetAnimationContainerFromId(int id) const {
    const auto found = std::ranges::find(RagdollAnimationContainers, id, &RagdollAnimationContainer::UniqueId);
    return found == RagdollAnimationContainers.end() ? nullptr : *found;
}

}  // namespace plonx
