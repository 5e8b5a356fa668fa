/*
 * Maps decals and a surface's list of them to named fields of the save.
 */
#include "game/saves/format/decal_data.h"

namespace plonx {

void DecalData::Members(Archive& saved) {
    saved("Id", Id);
    saved("HashCode", HashCode);
    saved("LocalPos", LocalPos);
    saved("LocalRot", LocalRot);
    saved("LocalScale", LocalScale);
}

void DecalsDataForSaving::Members(Archive& saved) {
    saved("DecalsData", DecalsData);
    saved("Id", Id);
}

void DecalsDataForSaving::AfterRead() {
    // An array in a file can contain null, but DecalsData must not.
    std::erase(DecalsData, nullptr);
}

}  // namespace plonx
