/*
 * Holds the fixed table of eighteen bones from which a ragdoll is put together, and finds a bone
 * in it by type. Positions are measured from one common point and not from the parent, so whoever
 * builds the figure subtracts the parent's values. The chest, for example, is centred at 208 and
 * the abdomen at 168, which puts it 40 pixels, or 0.1 units, above. Limits and shapes used by both
 * front and back limbs are named once, which keeps the two sides alike.
 */
#include "authored/catalogue/living/ragdoll_figure.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "authored/catalogue/living/ragdoll_puppet.h"

namespace plonx::figure {
namespace {

using enum BoneType;
using puppet::HangingArm;

constexpr JointLimits Waist{-20, 20};
constexpr JointLimits Back{-16, 20};
constexpr JointLimits Neck{-32, 32};
// Equal limits leave no play, so the top of the head moves with the head as one piece.
constexpr JointLimits Scalp{0, 0};
// The chin lies to the right of its hinge, so a clockwise, negative turn opens the mouth. Under a
// helmet AddFace leaves a quarter of this, -6.
constexpr JointLimits Jaw{-24, 0};
// Turned anticlockwise, a hanging forearm swings to the right, which is forwards, so the elbow
// does not bend back. The knee is the opposite case, from -115 to 0.
constexpr JointLimits Elbow{0, 140};
constexpr JointLimits Wrist{-40, 40};
constexpr JointLimits Groin{-35, 110};
constexpr JointLimits Knee{-115, 0};
constexpr JointLimits Ankle{-45, 45};

// Wider than high although the arm hangs down, because its picture lies on its side and the bone's
// Rotation turns it.
constexpr Shape UpperArm{{58, 24}, {0, 0}};
constexpr Shape Forearm{{48, 22}, {-2, 0}};
// Equal sides make a circle, here with a radius of 16 pixels or 0.04 units.
constexpr Shape Hand{{32, 32}, {2, 0}};
constexpr Shape Thigh{{30, 74}, {0, 0}};
constexpr Shape Shin{{26, 64}, {0, 4}};
constexpr Shape Foot{{46, 22}, {0, -1}};

// The masses lie close together, because a chain of very unequal bodies stretches and shakes. The hip is the exception:
// it lifts all the others by its momentum.
// clang-format off
constexpr std::array<Bone, 18> Table{{
    // Type          Parent           Art                Center      Hinge       Limits  Collider              Mass  HP   Depth
    {HIP_MID,         None,            "hip",             {0, 152},   {},         {},     {{56, 38}, {0, -13}}, 5.0f, 220, 10},
    {ABDOMEN_MID,     HIP_MID,         "abdomen",         {0, 168},   {0, 152},   Waist,  {{56, 38}, {0, 0}},   2.0f, 200, 11},
    {CHEST_MID,       ABDOMEN_MID,     "chest",           {0, 208},   {0, 184},   Back,   {{64, 56}, {0, 0}},   2.4f, 200, 12},
    {HEAD_MID,        CHEST_MID,       "head",            {4, 286},   {0, 238},   Neck,   {{98, 98}, {0, -1}},  1.6f, 110, 14},
    {HEAD_TOP,        HEAD_MID,        "head_top",        {4, 316},   {4, 316},   Scalp,  {{56, 22}, {0, 10}},  0.4f, 70,  15},
    {CHIN_MID,        HEAD_MID,        "chin",            {26, 250},  {8, 252},   Jaw,    {{34, 18}, {0, -1}},  0.4f, 70,  13},
    {UPPERARM_BACK,   CHEST_MID,       "upper_arm_back",  {10, 199},  {10, 220},  {},     UpperArm,             1.0f, 90,  3,  HangingArm},
    {FOREARM_BACK,    UPPERARM_BACK,   "forearm_back",    {10, 159},  {10, 178},  Elbow,  Forearm,              0.9f, 70,  1,  HangingArm},
    {HAND_BACK,       FOREARM_BACK,    "hand_back",       {10, 128},  {10, 139},  Wrist,  Hand,                 0.8f, 60,  2,  HangingArm},
    {UPPERARM_FRONT,  CHEST_MID,       "upper_arm_front", {-10, 199}, {-10, 220}, {},     UpperArm,             1.0f, 90,  18, HangingArm},
    {FOREARM_FRONT,   UPPERARM_FRONT,  "forearm_front",   {-10, 159}, {-10, 178}, Elbow,  Forearm,              0.9f, 70,  16, HangingArm},
    {HAND_FRONT,      FOREARM_FRONT,   "hand_front",      {-10, 128}, {-10, 139}, Wrist,  Hand,                 0.8f, 60,  17, HangingArm},
    {THIGH_BACK,      HIP_MID,         "thigh_back",      {10, 104},  {10, 132},  Groin,  Thigh,                1.5f, 120, 6},
    {SHIN_BACK,       THIGH_BACK,      "shin_back",       {10, 48},   {10, 76},   Knee,   Shin,                 1.3f, 100, 4},
    {FOOT_BACK,       SHIN_BACK,       "foot_back",       {19, 13},   {10, 20},   Ankle,  Foot,                 1.0f, 90,  5},
    {THIGH_FRONT,     HIP_MID,         "thigh_front",     {-10, 104}, {-10, 132}, Groin,  Thigh,                1.5f, 120, 9},
    {SHIN_FRONT,      THIGH_FRONT,     "shin_front",      {-10, 48},  {-10, 76},  Knee,   Shin,                 1.3f, 100, 7},
    {FOOT_FRONT,      SHIN_FRONT,      "foot_front",      {-1, 13},   {-10, 20},  Ankle,  Foot,                 1.0f, 90,  8},
}};
// clang-format on

}  // namespace

// BuildBones looks up each parent among the limbs it has already made, so a row placed above its
// parent's would make it throw.
std::span<const Bone> Bones() {
    return Table;
}

// BoneType::None has no row and throws, so the hip's parent has to be tested before it is looked
// up.
const Bone& BoneOf(BoneType type) {
    const auto* const found = std::ranges::find(Table, type, &Bone::Type);
    if (found == Table.end()) {
        throw std::invalid_argument("The figure has no such bone");
    }
    return *found;
}

}  // namespace plonx::figure
