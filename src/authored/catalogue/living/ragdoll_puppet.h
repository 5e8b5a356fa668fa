#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "game/common/prelude.h"
#include "game/ragdolls/skeleton/bone_type.h"

/// The hidden skeleton that a ragdoll's clips move. Only its angles count, so its bones lie side by side and a clip
/// keys each one's angle in the world. The exception is the front arm, which hangs below its hand: aiming turns the
/// bone that holds the weapon, and so swings the whole arm.
namespace plonx::puppet {

/// Arms are drawn pointing forward, the way that a weapon does; this is their angle when they hang.
inline constexpr float HangingArm = -90;

/// An arm or a leg, each piece in degrees forward from straight down. A foot at 0 is flat.
struct Limb {
    float Upper = 0;
    float Lower = 0;
    float End = 0;
};

/// A whole figure that faces right. Trunk and head are in degrees backward from upright.
struct Pose {
    float Hip = 0;
    float Chest = 0;
    float Head = 0;
    /// How far the mouth is open.
    float Jaw = 0;
    Limb FrontArm{-10, 4, 6};
    Limb BackArm{14, 28, 30};
    // With its knees a little bent, a figure that dies falls flat on its back. Locked, it folds over them.
    Limb FrontLeg{-1, -7, 0};
    Limb BackLeg{9, 3, 0};
};

/// Poses at equal intervals. A loop returns to its first; any other movement ends on its last.
struct Movement {
    float Seconds = 1;
    std::vector<Pose> Poses;
    bool Loops = true;
};

/// Adds the bones below the puppet's root.
void Build(Node& root);
/// From the root down to a bone.
std::string PathOf(BoneType bone);
/// From the root down to the pivot that swings the whole front arm, hand and all, in every clip.
std::string FrontArmPath();

/// The movement as it stands.
AnimationClipPtr FreeClip(const Movement& movement);
/// The movement with the front arm holding a weapon out, and its hand left for aiming to turn.
AnimationClipPtr ArmedClip(Movement movement);
/// The movement of the arms alone, on top of the aim.
AnimationClipPtr WeaponHandlingClip(const Movement& movement);

/// The front arm, when it aims straight ahead.
inline constexpr Limb AimingArm{68, 96, 90};

}  // namespace plonx::puppet
