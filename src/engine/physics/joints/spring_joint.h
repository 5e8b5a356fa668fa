#pragma once

#include "engine/physics/joints/length_joint.h"

namespace engine {

/// Pulls and pushes two anchors towards a distance.
class SpringJoint final : public LengthJoint {
public:
    const JointSpring& Spring() const { return _spring; }
    void SetSpring(const JointSpring& spring);

private:
    void Tune(b2Joint& joint) const override;

    JointSpring _spring;
};

}  // namespace engine
