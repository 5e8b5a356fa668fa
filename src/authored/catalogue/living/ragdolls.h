#pragma once

#include <string_view>
#include <vector>

#include "authored/catalogue/building/object_sheet.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

/// What sets one kind of character apart from the others.
struct RagdollKind {
    /// Saves hold it: never change it.
    std::string Id;
    std::string Name;
    /// Its picture, and the folder of its skin and eyes, in `assets/art/characters`.
    std::string_view Art;
    /// Multiplies the hit points of the whole and of every bone.
    float Toughness = 1;
    std::vector<RagdollBonePartType> RemovedLayers;
    /// The ids of the garments that a new one wears.
    std::vector<std::string_view> Clothes;

    bool Lacks(RagdollBonePartType layer) const;
};

/// The characters, in the order in which the library shows them.
ObjectSheets RagdollSheets();

}  // namespace plonx
