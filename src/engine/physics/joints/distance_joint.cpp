#include "engine/physics/joints/distance_joint.h"

#include <box2d/b2_distance_joint.h>

#include "engine/physics/simulation/box_units.h"

namespace engine {

void DistanceJoint::Tune(b2Joint& joint) const {
    auto& bar = static_cast<b2DistanceJoint&>(joint);
    // Each bound is clamped by the other, so the lower one is dropped first.
    const float length = bar.SetLength(Distance() * BoxScale);
    bar.SetMinLength(0);
    bar.SetMaxLength(length);
    bar.SetMinLength(_isMaxDistanceOnly ? 0 : length);
}

}  // namespace engine
