#pragma once

#include "engine/physics/joints/hinge_joint.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class RagdollBonePart;
class RagdollFlipper;

/// The range of a hinge in degrees, for a ragdoll that faces right.
struct SerializableAngleLimits2D {
    float lowerAngle = 0;
    float upperAngle = 0;

    JointLimits ToJointLimits() const { return {lowerAngle, upperAngle}; }
};

/// Keeps the jaw from dropping through a helmet.
class RagdollChinController final : public BaseObjectComponent {
public:
    Ref<RagdollBonePart> headDressPart;
    SerializableAngleLimits2D withDressJointLimits;
    SerializableAngleLimits2D withoutHeadDressJointLimits;
    Ref<HingeJoint> hingeJoint2D;

    void Validate() override { FillFromNode(hingeJoint2D); }
    void UpdateJointLimits(bool isDressOn);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Ref<RagdollFlipper> _ragdollFlipper;
};

}  // namespace plonx
