#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/physics/joints/joint.h"
#include "game/common/prelude.h"
#include "game/ragdolls/skeleton/bone_type.h"

/// The build that all characters share, so that every garment fits every one of them. Lengths are in pixels of the art.
namespace plonx::figure {

inline constexpr float PixelsPerUnit = 400;
/// From the centre of the head's picture to that of the eyes.
inline constexpr Vec2 EyesOnHead{20, 3};

/// What a bone collides as, in the space of its picture. A shape as high as it is wide is a circle, any other a box.
struct Shape {
    Vec2 Size;
    Vec2 Offset;
};

struct Bone {
    BoneType Type;
    BoneType Parent;
    /// The name of its picture in the folder of each layer and garment.
    std::string_view Art;
    /// Its picture's centre and its hinge, from the ground under a figure that stands straight and faces right.
    Vec2 Center;
    Vec2 Hinge;
    /// From that pose, anticlockwise. Without limits it turns all the way round.
    std::optional<JointLimits> Limits;
    Shape Collider;
    float Mass;
    float HitPoints;
    /// The higher is drawn over the lower.
    int Depth;
    /// Its angle in that pose.
    float Rotation = 0;
};

/// Parents before their children, starting with the hip.
std::span<const Bone> Bones();
const Bone& BoneOf(BoneType type);

}  // namespace plonx::figure
