/*
 * Gives enumerators their spelling by using their value as an index, so each table must keep its
 * enum's order without gaps.
 */
#include "game/ragdolls/skeleton/bone_type.h"

#include <array>

namespace plonx {

// HAND_BACK is 6 and finds the seventh entry. `at` throws for 19 or more.
std::string_view NameOf(BoneType type) {
    static constexpr std::array Names{"None",         "HIP_MID",    "ABDOMEN_MID",    "CHEST_MID",     "UPPERARM_BACK",
                                      "FOREARM_BACK", "HAND_BACK",  "UPPERARM_FRONT", "FOREARM_FRONT", "HAND_FRONT",
                                      "HEAD_MID",     "CHIN_MID",   "THIGH_BACK",     "SHIN_BACK",     "FOOT_BACK",
                                      "THIGH_FRONT",  "SHIN_FRONT", "FOOT_FRONT",     "HEAD_TOP"};
    return Names.at(static_cast<std::size_t>(type));
}

// Layers are also recognised by finding these words in node names.
std::string_view NameOf(RagdollBonePartType type) {
    static constexpr std::array Names{"None", "Skeleton", "Meat", "Skin", "Dress"};
    return Names.at(static_cast<std::size_t>(type));
}

}  // namespace plonx
