#pragma once

#include "engine/physics/joints/joint.h"

namespace engine {

/// The base of the joints that act on the distance between their anchors.
class LengthJoint : public Joint {
public:
    /// In world units. Until it is set, it is the distance at which the anchors were joined.
    float Distance() const { return _distance; }
    void SetDistance(float distance);

protected:
    LengthJoint() : Joint(false) {}

private:
    b2Joint* Create(b2World& world, const JointFrame& frame) const override;
    void Measure() override;

    float _distance = 1;
    bool _hasAutoDistance = true;
};

}  // namespace engine
