#pragma once

#include <cstddef>
#include <string_view>

namespace plonx {

/// The bones of a ragdoll. The front limbs are those nearer to the player.
enum class BoneType {
    None = 0,
    HIP_MID = 1,
    ABDOMEN_MID = 2,
    CHEST_MID = 3,
    UPPERARM_BACK = 4,
    FOREARM_BACK = 5,
    HAND_BACK = 6,
    UPPERARM_FRONT = 7,
    FOREARM_FRONT = 8,
    HAND_FRONT = 9,
    HEAD_MID = 10,
    CHIN_MID = 11,
    THIGH_BACK = 12,
    SHIN_BACK = 13,
    FOOT_BACK = 14,
    THIGH_FRONT = 15,
    SHIN_FRONT = 16,
    FOOT_FRONT = 17,
    HEAD_TOP = 18,
};

/// The sprite layers of one bone, innermost first.
enum class RagdollBonePartType {
    None = 0,
    Skeleton = 1,
    Meat = 2,
    Skin = 3,
    Dress = 4,
};

/// The enumerator as it is spelt in code.
std::string_view NameOf(BoneType type);
std::string_view NameOf(RagdollBonePartType type);

}  // namespace plonx
