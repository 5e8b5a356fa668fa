#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

/// What a clip can key on a node. All are local, and the rotation is in degrees.
enum class AnimatedProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY };

/// One property of one node.
struct AnimationChannel {
    /// From the animator's node down, such as "Arm/Hand"; empty for that node itself.
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::Rotation;

    bool operator==(const AnimationChannel&) const = default;
};

/// The values of one channel over a clip's time, in seconds.
struct AnimationTrack {
    AnimationChannel Channel;
    Curve Values;
};

/// A movement as keyed properties. What it does not key, it leaves alone.
struct AnimationClip {
    /// In seconds; must be positive.
    float Length = 1;
    /// A clip that does not loop holds its last pose.
    bool Loops = true;
    std::vector<AnimationTrack> Tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
