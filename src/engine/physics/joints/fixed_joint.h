#pragma once

#include <optional>

#include "engine/physics/joints/joint.h"

namespace engine {

/// Holds two anchors together, and their bodies at the angle at which they were joined.
class FixedJoint final : public Joint {
public:
    /// With a spring the angle gives and swings back; the anchors stay held together all the same. None by default,
    /// which holds the angle rigidly.
    const std::optional<JointSpring>& AngularSpring() const { return _angularSpring; }
    void SetAngularSpring(const JointSpring& spring);

private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
    void Tune(b2Joint& joint) const override;

    std::optional<JointSpring> _angularSpring;
};

}  // namespace engine
