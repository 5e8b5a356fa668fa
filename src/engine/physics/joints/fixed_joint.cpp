/*
 * Welds two bodies with a Box2D weld joint that keeps the angle at which they were joined, rigidly
 * or through a spring. A new spring is stored through `Retune`, so it reaches `Tune` without a
 * rebuild.
 */
#include "engine/physics/joints/fixed_joint.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/simulation/joint_link.h"

namespace engine {

void FixedJoint::SetAngularSpring(const JointSpring& spring) {
    const JointSpring safe = Checked(spring, _angularSpring.value_or(JointSpring{}));
    Retune(_angularSpring, std::optional(safe));
}

b2Joint* FixedJoint::Create(b2World& world, const JointFrame& frame) const {
    auto definition = frame.Define<b2WeldJointDef>();
    definition.referenceAngle = frame.RestAngle;
    return world.CreateJoint(&definition);
}

void FixedJoint::Tune(b2Joint& joint) const {
    if (joint.GetType() != e_weldJoint) {
        return;
    }
    auto& weld = static_cast<b2WeldJoint&>(joint);
    // Zero stiffness is how Box2D's weld is told to hold the angle rigidly, not to let it go limp.
    if (!_angularSpring) {
        weld.SetStiffness(0);
        weld.SetDamping(0);
        return;
    }
    float stiffness = 0;
    float damping = 0;
    // The stiffness behind a given frequency depends on both bodies' rotational inertia, so it is
    // worked out from them at each tuning.
    b2AngularStiffness(stiffness, damping, _angularSpring->Frequency, _angularSpring->DampingRatio, joint.GetBodyA(),
                       joint.GetBodyB());
    weld.SetStiffness(stiffness);
    weld.SetDamping(damping);
}

}  // namespace engine
