/*
 * Mirrors its node along x in step with the ragdoll's flips, taking over at the start whatever
 * state the flipper already has.
 */
#include "game/functions_tools/names/object_name_container.h"

#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"

namespace plonx {

void ObjectNameContainer::Start() {
    RagdollFlipper& flipper = *_ragdoll->RagdollFlipper;
    flipper.OnObjectFlippedEvent.Subscribe(this, &ObjectNameContainer::SetMirrored);
    SetMirrored(flipper.HasFlipped());
}

void ObjectNameContainer::SetMirrored(bool isMirrored) const {
    const Vec3 scale = GetNode().LocalScale();
    // The sign is set, not toggled, so repeated calls agree: 2 and -2 both become -2 when
    // mirrored.
    GetNode().SetLocalScale({isMirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

}  // namespace plonx
