/*
 * Turns a movement, a list of poses in degrees, into animation clips, and builds the bare node
 * tree that those clips turn. Key makes one track by reading one angle out of each pose; Arms and
 * AllButTheAim gather such tracks, and the clip functions at the end differ in which of them they
 * take. Build and PathOf must describe the same tree, because a track names its bone by path.
 */
#include "authored/catalogue/living/ragdoll_puppet.h"

#include <array>
#include <functional>

namespace plonx::puppet {
namespace {

using enum BoneType;
using Angle = std::function<float(const Pose&)>;

/// Carries the front hand, so that clips can swing it and leave the hand's own angle to aiming.
constexpr const char* FrontArmPivot = "FrontArm";

constexpr std::array LooseBones{HIP_MID,   ABDOMEN_MID,   CHEST_MID,    HEAD_MID,   HEAD_TOP,
                                CHIN_MID,  UPPERARM_BACK, FOREARM_BACK, HAND_BACK,  THIGH_BACK,
                                SHIN_BACK, FOOT_BACK,     THIGH_FRONT,  SHIN_FRONT, FOOT_FRONT};

// Spreads the poses evenly over the movement's length. A loop of 4 poses in 1 second has 4
// intervals, so its keys run from -0.25 to 1.25, and the pose before the first is the last: (-1 +
// 4) % 4 = 3. A movement that ends needs at least two poses, since time is divided by the
// intervals.
void Key(AnimationClip& clip, const Movement& movement, std::string path, const Angle& angle) {
    const std::size_t count = movement.Poses.size();
    const std::size_t intervals = movement.Loops ? count : count - 1;
    // A loop is keyed one pose beyond each end, so that it passes through its seam at speed.
    const int overhang = movement.Loops ? 1 : 0;
    std::vector<Curve::Key> keys;
    for (int index = -overhang; index <= static_cast<int>(intervals) + overhang; ++index) {
        const float time = movement.Seconds * static_cast<float>(index) / static_cast<float>(intervals);
        keys.push_back({time, angle(movement.Poses[(index + count) % count])});
    }
    clip.Tracks.push_back({{std::move(path)}, Curve(std::move(keys), Curve::Shape::Smooth)});
}

void KeyLimb(AnimationClip& clip, const Movement& movement, Limb Pose::* limb, std::array<BoneType, 3> bones,
             float rest) {
    Key(clip, movement, PathOf(bones[0]), [=](const Pose& pose) { return rest + (pose.*limb).Upper; });
    Key(clip, movement, PathOf(bones[1]), [=](const Pose& pose) { return rest + (pose.*limb).Lower; });
    Key(clip, movement, PathOf(bones[2]), [=](const Pose& pose) { return rest + (pose.*limb).End; });
}

// The front forearm and upper arm hang below the hand, so their tracks take off the angle that the
// pivot already gives them. With the default arm {-10, 4, 6} the pivot stands at -84 and the
// forearm at 4 - 6 = -2, which makes -86 in the world, or HangingArm + 4.
AnimationClip Arms(const Movement& movement) {
    AnimationClip clip{.Length = movement.Seconds, .Loops = movement.Loops};
    Key(clip, movement, FrontArmPivot, [](const Pose& pose) { return HangingArm + pose.FrontArm.End; });
    Key(clip, movement, PathOf(FOREARM_FRONT),
        [](const Pose& pose) { return pose.FrontArm.Lower - pose.FrontArm.End; });
    Key(clip, movement, PathOf(UPPERARM_FRONT),
        [](const Pose& pose) { return pose.FrontArm.Upper - pose.FrontArm.End; });
    KeyLimb(clip, movement, &Pose::BackArm, {UPPERARM_BACK, FOREARM_BACK, HAND_BACK}, HangingArm);
    return clip;
}

AnimationClip AllButTheAim(const Movement& movement) {
    AnimationClip clip = Arms(movement);
    Key(clip, movement, PathOf(HIP_MID), &Pose::Hip);
    // A pose has no angle for the abdomen, so it bends halfway between hip and chest.
    Key(clip, movement, PathOf(ABDOMEN_MID), [](const Pose& pose) { return (pose.Hip + pose.Chest) / 2; });
    Key(clip, movement, PathOf(CHEST_MID), &Pose::Chest);
    Key(clip, movement, PathOf(HEAD_MID), &Pose::Head);
    Key(clip, movement, PathOf(HEAD_TOP), &Pose::Head);
    Key(clip, movement, PathOf(CHIN_MID), [](const Pose& pose) { return pose.Head - pose.Jaw; });
    KeyLimb(clip, movement, &Pose::FrontLeg, {THIGH_FRONT, SHIN_FRONT, FOOT_FRONT}, 0);
    KeyLimb(clip, movement, &Pose::BackLeg, {THIGH_BACK, SHIN_BACK, FOOT_BACK}, 0);
    return clip;
}

Node& AddBone(Node& parent, BoneType bone) {
    return parent.AddChild(std::string(NameOf(bone)));
}

}  // namespace

void Build(Node& root) {
    for (const BoneType bone : LooseBones) {
        AddBone(root, bone);
    }
    Node& hand = AddBone(root.AddChild(FrontArmPivot), HAND_FRONT);
    AddBone(hand, FOREARM_FRONT);
    AddBone(hand, UPPERARM_FRONT);
}

std::string PathOf(BoneType bone) {
    switch (bone) {
        case HAND_FRONT:
            return fmt::format("{}/{}", FrontArmPivot, NameOf(bone));
        case FOREARM_FRONT:
        case UPPERARM_FRONT:
            return fmt::format("{}/{}", PathOf(HAND_FRONT), NameOf(bone));
        default:
            return std::string(NameOf(bone));
    }
}

std::string FrontArmPath() {
    return FrontArmPivot;
}

AnimationClipPtr FreeClip(const Movement& movement) {
    AnimationClip clip = AllButTheAim(movement);
    clip.Tracks.push_back({{PathOf(HAND_FRONT)}, Curve()});
    return std::make_shared<AnimationClip>(std::move(clip));
}

AnimationClipPtr ArmedClip(Movement movement) {
    // The movement is a copy, so the caller's poses keep their own arm. AimingArm ends at 90,
    // which puts the pivot at -90 + 90 = 0, straight ahead.
    for (Pose& pose : movement.Poses) {
        pose.FrontArm = AimingArm;
    }
    return std::make_shared<AnimationClip>(AllButTheAim(movement));
}

AnimationClipPtr WeaponHandlingClip(const Movement& movement) {
    return std::make_shared<AnimationClip>(Arms(movement));
}

}  // namespace plonx::puppet
