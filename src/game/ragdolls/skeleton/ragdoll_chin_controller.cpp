/*
 * Swaps the jaw hinge's range when the head's dress layer is switched on or off, and sets it once
 * in `Start` to match the layer's state by then.
 */
#include "game/ragdolls/skeleton/ragdoll_chin_controller.h"

#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {

void RagdollChinController::OnEnable() {
    headDressPart->OnActivationStateChanged.Subscribe(this, &RagdollChinController::UpdateJointLimits);
}

void RagdollChinController::Start() {
    _ragdollFlipper = GetNode().GetComponentInParent<RagdollFlipper>();
    UpdateJointLimits(headDressPart->IsActivated());
}

void RagdollChinController::OnDisable() {
    if (headDressPart) {
        headDressPart->OnActivationStateChanged.Unsubscribe(this);
    }
}

// A range of 10 to 30 becomes -30 to -10 on mirrored joints. `AreJointsMirrored` is asked, not
// `HasFlipped`, because a flipper that has yet to catch up will mirror its hinges itself.
void RagdollChinController::UpdateJointLimits(bool isDressOn) {
    hingeJoint2D->SetLimits((isDressOn ? withDressJointLimits : withoutHeadDressJointLimits).ToJointLimits());
    if (_ragdollFlipper && _ragdollFlipper->AreJointsMirrored()) {
        JointExtension::FlipLimits(*hingeJoint2D);
    }
}

}  // namespace plonx
