#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "authored/catalogue/building/object_sheet.h"

namespace plonx {

struct BoneSpriteData;
struct BoneSpriteDataContainer;

/// Every garment, in its outfit if it has one. All characters share them.
const std::vector<std::shared_ptr<BoneSpriteDataContainer>>& Wardrobe();

/// One of its garments. Throws for an unknown id.
std::shared_ptr<BoneSpriteData> GarmentOf(std::string_view id);

/// The garments and the outfits as objects, which dress the character that they are dropped on.
ObjectSheets WardrobeSheets();

}  // namespace plonx
