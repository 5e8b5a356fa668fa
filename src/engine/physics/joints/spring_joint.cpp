/*
 * Applies a rest length and a spring to the distance joint that its base class makes.
 */
#include "engine/physics/joints/spring_joint.h"

#include <box2d/b2_distance_joint.h>

#include "engine/physics/simulation/joint_link.h"

namespace engine {

void SpringJoint::SetSpring(const JointSpring& spring) {
    Retune(_spring, Checked(spring, _spring));
}

void SpringJoint::Tune(b2Joint& joint) const {
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    // Minimum and maximum length are not set; bounds equal to this length would keep the spring
    // from moving.
    spring.SetLength(Distance() * BoxScale);
    BoxSpring::For(joint, _spring).ApplyTo(spring);
}

}  // namespace engine
