/*
 * Describes each movement as a short list of key poses, from which the clips of the animation
 * machine are made. Angles are in degrees from the upright stance, anticlockwise for a figure that
 * faces right, and each is measured from that stance rather than from the bone above: lying down
 * sets hip and chest both near 90. An arm or leg lists three angles from the trunk outwards, so
 * the bend of a joint is the difference between neighbours. Fields left out keep the defaults of
 * Pose.
 */
#include "authored/catalogue/living/ragdoll_movements.h"

#include <utility>

namespace plonx::movements {
namespace {

using puppet::AimingArm;
using puppet::Movement;
using puppet::Pose;

/// The poses, and then the same with front and back limbs exchanged.
std::vector<Pose> OnBothSides(const std::vector<Pose>& half) {
    // Poses A, B, C become A, B, C, A', B', C'. In Walk the front thigh thus goes through 24, 16,
    // -4, -18, -6 and 30, which leads back to 24, and the back thigh does the same half a round
    // later. Trunk, head and jaw are not exchanged.
    std::vector<Pose> poses = half;
    // Taken by value, so that the swaps leave `half` as it is.
    for (Pose pose : half) {
        std::swap(pose.FrontArm, pose.BackArm);
        std::swap(pose.FrontLeg, pose.BackLeg);
        poses.push_back(pose);
    }
    return poses;
}

}  // namespace

Movement Idle() {
    return {3.6f, {{.Chest = 1}, {.Chest = 1, .Head = 2, .FrontArm = {-12, 5, 8}, .BackArm = {16, 32, 35}}}};
}

// Arms swing against legs: in the first pose the front thigh is forward at 24 while the front arm
// is back at -26. The last pose has to lead into the first mirrored one, as the back thigh does
// from 30 to 24.
Movement Walk() {
    return {0.9f, OnBothSides({
                      {.Chest = -4,
                       .FrontArm = {-26, -12, -8},
                       .BackArm = {24, 55, 60},
                       .FrontLeg = {24, 18, 12},
                       .BackLeg = {-18, -28, -18}},
                      {.Chest = -5,
                       .Head = -2,
                       .FrontArm = {-14, 0, 2},
                       .BackArm = {12, 38, 42},
                       .FrontLeg = {16, 2, 0},
                       .BackLeg = {-6, -58, -35}},
                      {.Chest = -3,
                       .FrontArm = {12, 36, 40},
                       .BackArm = {-14, 0, 2},
                       .FrontLeg = {-4, -12, 0},
                       .BackLeg = {30, -18, -5}},
                  })};
}

// A foot angle of 0 keeps the sole level however the knee bends. The front knee bends by -40 - 58
// = -98, within the -115 of its joint, and the ankle by 40, within 45.
Movement Crouch() {
    return {1,
            {{.Hip = -14,
              .Chest = -26,
              .Head = -4,
              .FrontArm = {12, 70, 75},
              .BackArm = {30, 85, 90},
              .FrontLeg = {58, -40, 0},
              .BackLeg = {72, -26, 0}}}};
}

// The back thigh is close to the end of its joint: 112 less the hip's 4 makes 108, and Groin stops
// at 110. There is hardly room to raise it or to tilt the hip further forwards.
Movement Sit() {
    return {1,
            {{.Hip = 4,
              .Chest = -6,
              .FrontArm = {18, 68, 72},
              .BackArm = {34, 84, 88},
              .FrontLeg = {100, 74, 55},
              .BackLeg = {112, 62, 35}}}};
}

// A quarter turn anticlockwise lays a figure that faces right on its back. With the back thigh at
// 108 and the shin at 56, that knee stays raised.
Movement Lie() {
    return {1,
            {{.Hip = 90,
              .Chest = 86,
              .Head = 72,
              .FrontArm = {84, 92, 92},
              .BackArm = {88, 110, 110},
              .FrontLeg = {86, 84, 75},
              .BackLeg = {108, 56, 40}}}};
}

Movement Dance() {
    const Pose down{.Hip = -5,
                    .Chest = -8,
                    .Head = -10,
                    .Jaw = 8,
                    .FrontArm = {-35, 50, 55},
                    .BackArm = {35, 120, 125},
                    .FrontLeg = {22, -24, 0},
                    .BackLeg = {32, -14, 0}};
    const Pose kick{.Hip = 4,
                    .Chest = 8,
                    .Head = 12,
                    .Jaw = 18,
                    .FrontArm = {-65, -20, -15},
                    .BackArm = {125, 165, 170},
                    .FrontLeg = {10, -18, 0},
                    .BackLeg = {62, 20, 10}};
    const Pose cheer{.Hip = 4,
                     .Chest = 6,
                     .Head = 10,
                     .Jaw = 18,
                     .FrontArm = {105, 150, 155},
                     .BackArm = {-45, 10, 15},
                     .FrontLeg = {58, 14, 10},
                     .BackLeg = {10, -18, 0}};
    // The low pose stands between the two high ones, so that kick and cheer each rise out of it.
    return {1.5f, {down, kick, down, cheer}};
}

// The back arm waves, since the front one is the arm that aims. Its elbow goes from a bend of 122
// - 105 = 17 to one of 165 - 110 = 55.
Movement Wave() {
    return {0.7f,
            {{.Head = 5, .Jaw = 10, .BackArm = {105, 122, 110}}, {.Head = 7, .Jaw = 14, .BackArm = {110, 165, 180}}}};
}

Movement Eat() {
    return {0.4f, {{.Head = -4, .BackArm = {50, 140, 155}}, {.Head = 4, .Jaw = 22, .BackArm = {56, 150, 170}}}};
}

// The first pose is that of Crouch in all but the legs, so that setting off does not jolt the
// trunk. A change to one calls for the same change to the other.
Movement CrouchWalk() {
    return {1.1f, OnBothSides({
                      {.Hip = -14,
                       .Chest = -26,
                       .Head = -4,
                       .FrontArm = {12, 70, 75},
                       .BackArm = {30, 85, 90},
                       .FrontLeg = {76, -30, 0},
                       .BackLeg = {48, -52, 0}},
                      {.Hip = -12,
                       .Chest = -24,
                       .Head = -2,
                       .FrontArm = {18, 74, 78},
                       .BackArm = {24, 80, 86},
                       .FrontLeg = {62, -46, 0},
                       .BackLeg = {66, -28, 0}},
                  })};
}

Movement Jump() {
    const Pose gather{.Hip = -18,
                      .Chest = -30,
                      .Head = -6,
                      .FrontArm = {-40, -20, -15},
                      .BackArm = {-30, -10, -5},
                      .FrontLeg = {70, -50, 0},
                      .BackLeg = {80, -40, 0}};
    const Pose stretch{.Chest = 4,
                       .Head = 6,
                       .Jaw = 10,
                       .FrontArm = {150, 165, 170},
                       .BackArm = {140, 160, 165},
                       .FrontLeg = {-6, -4, -10},
                       .BackLeg = {4, -2, -10}};
    const Pose tuck{.Chest = -6,
                    .FrontArm = {60, 90, 95},
                    .BackArm = {50, 80, 85},
                    .FrontLeg = {70, -70, 0},
                    .BackLeg = {60, -80, 0}};
    // Repeating a pose holds it: the crouch fills three of the six places before the body
    // stretches, and the tuck lasts to the end.
    return {1.8f, {gather, gather, gather, stretch, tuck, tuck}, false};
}

Movement Writhe() {
    return {0.6f, OnBothSides({
                      {.Hip = -10,
                       .Chest = -38,
                       .Head = -20,
                       .Jaw = 20,
                       .FrontArm = {60, 140, 150},
                       .BackArm = {40, 120, 130},
                       .FrontLeg = {64, -58, 0},
                       .BackLeg = {30, -20, 0}},
                      {.Hip = -4,
                       .Chest = -22,
                       .Head = 12,
                       .Jaw = 26,
                       .FrontArm = {100, 170, 175},
                       .BackArm = {20, 90, 100},
                       .FrontLeg = {40, -30, 0},
                       .BackLeg = {58, -46, 0}},
                  })};
}

// Both legs are alike in the second pose, so mirroring changes only its arms; the legs alternate
// through the first.
Movement Burn() {
    return {0.5f, OnBothSides({
                      {.Chest = 6,
                       .Head = 18,
                       .Jaw = 24,
                       .FrontArm = {150, 195, 205},
                       .BackArm = {75, 130, 120},
                       .FrontLeg = {52, -12, -10},
                       .BackLeg = {0, -4, 0}},
                      {.Chest = -4,
                       .Head = 4,
                       .Jaw = 14,
                       .FrontArm = {120, 135, 125},
                       .BackArm = {110, 180, 195},
                       .FrontLeg = {8, -6, 0},
                       .BackLeg = {8, -6, 0}},
                  })};
}

Movement Drive() {
    return {1,
            {{.Hip = 6,
              .FrontArm = {48, 88, 90},
              .BackArm = {56, 96, 98},
              .FrontLeg = {88, 18, 15},
              .BackLeg = {94, 26, 20}}}};
}

// Gives no angles for trunk or legs. The last pose is the aiming one, so that an armed state can
// take over without a jerk of the arm.
Movement Recoil() {
    return {0.2f, {{.FrontArm = {46, 114, 97}}, {.FrontArm = {58, 106, 92}}, {.FrontArm = AimingArm}}, false};
}

Movement Reload() {
    const Pose reach{.FrontArm = {28, 120, 128}, .BackArm = {-8, 40, 50}};
    const Pose load{.FrontArm = {32, 124, 134}, .BackArm = {20, 108, 125}};
    // Reach and load each stand twice, so that the hands dwell there before the front arm returns
    // to its aim.
    return {0.8f, {reach, reach, load, load, {.FrontArm = AimingArm}}, false};
}

}  // namespace plonx::movements
