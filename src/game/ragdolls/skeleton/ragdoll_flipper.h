#pragma once

#include <vector>

#include "game/objects/behaviours/abstract_object_flipper.h"

namespace engine {
class HingeJoint;
}

namespace plonx {

class RagdollAnimationController;
class RagdollHipController;

namespace JointExtension {
/// Mirrors the range in which the hinge turns.
void FlipLimits(HingeJoint& joint);
}  // namespace JointExtension

/// Turns a ragdoll round to face the other way. It shares its node with the ragdoll's controller.
class RagdollFlipper final : public AbstractObjectFlipper {
public:
    Ref<RagdollAnimationController> ragdollAnimationController;
    Ref<RagdollHipController> ragdollHipController;

    void Validate() override;
    void Flip() override;

    bool HasFlipped() const { return IsFlipped(); }
    /// Differs from `HasFlipped` only while saved models are being applied.
    bool AreJointsMirrored() const { return _areJointsMirrored; }
    /// Makes puppet, joints and direction of travel face the way that the hip does. Loading and rewinding restore the
    /// hip alone.
    void FollowHip();

private:
    void Awake() override;
    const Node& MirroredNode() const override;

    std::vector<Ref<HingeJoint>> _hingeJoints;
    bool _areJointsMirrored = false;
};

}  // namespace plonx
