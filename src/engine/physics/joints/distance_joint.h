#pragma once

#include "engine/physics/joints/length_joint.h"

namespace engine {

/// Holds two anchors at a distance, like a bar, or within it, like a rope.
class DistanceJoint final : public LengthJoint {
public:
    /// Whether the anchors may come closer than the distance.
    bool IsMaxDistanceOnly() const { return _isMaxDistanceOnly; }
    void SetMaxDistanceOnly(bool isMaxDistanceOnly) { Retune(_isMaxDistanceOnly, isMaxDistanceOnly); }

private:
    void Tune(b2Joint& joint) const override;

    bool _isMaxDistanceOnly = false;
};

}  // namespace engine
