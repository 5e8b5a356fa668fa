#pragma once

#include "engine/physics/joints/joint.h"

namespace engine {

/// Holds two anchors together, and their bodies at the angle at which they were joined.
class FixedJoint final : public Joint {
private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
};

}  // namespace engine
