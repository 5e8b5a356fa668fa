/*
 * Turns a ragdoll by mirroring its hip and then letting `FollowHip` bring the rest into line.
 * `_areJointsMirrored` holds the facing that was last applied, so a repeated `FollowHip` does not
 * flip the hinges back.
 */
#include "game/ragdolls/skeleton/ragdoll_flipper.h"

#include "engine/physics/joints/hinge_joint.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {
namespace {

// Sets the sign instead of toggling it: an x of -1.5 stays -1.5 when mirrored again.
void SetMirrored(Node& node, bool isMirrored) {
    Vec3 scale = node.LocalScale();
    scale.x = isMirrored ? -std::abs(scale.x) : std::abs(scale.x);
    node.SetLocalScale(scale);
}

}  // namespace

// The ends trade places as well as signs, which keeps the lower below the upper: -10 to 45 becomes
// -45 to 10.
void JointExtension::FlipLimits(HingeJoint& joint) {
    if (joint.UsesLimits()) {
        joint.SetLimits({-joint.Limits().Upper, -joint.Limits().Lower});
    }
}

void RagdollFlipper::Validate() {
    LinkBelow(GetNode(), ragdollAnimationController);
    LinkBelow(GetNode(), ragdollHipController);
}

void RagdollFlipper::Awake() {
    AbstractObjectFlipper::Awake();
    LinkAllBelow(ragdollHipController->GetNode(), _hingeJoints);
}

const Node& RagdollFlipper::MirroredNode() const {
    return ragdollHipController->GetNode();
}

void RagdollFlipper::Flip() {
    Node& hip = ragdollHipController->GetNode();
    hip.SetLocalRotation(-hip.LocalRotation());
    SetMirrored(hip, !HasFlipped());
    FollowHip();
}

void RagdollFlipper::FollowHip() {
    if (_areJointsMirrored == HasFlipped()) {
        return;
    }
    _areJointsMirrored = HasFlipped();
    SetMirrored(ragdollAnimationController->GetNode(), _areJointsMirrored);
    ragdollHipController->UpdateMotionDirection(!_areJointsMirrored);
    for (const Ref<HingeJoint>& joint : _hingeJoints) {
        // The hinges were collected once, in `Awake`, and some may have been destroyed since.
        if (joint) {
            JointExtension::FlipLimits(*joint);
        }
    }
    // Called here and not in `Flip`, so that it also runs when a load has turned the hip.
    AbstractObjectFlipper::Flip();
}

}  // namespace plonx
