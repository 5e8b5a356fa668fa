#pragma once

#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace plonx {

/// The clothing slot of a garment.
enum class RagdollSpriteSetsType {
    Hat = 1,
    Helmets = 2,
    Jacket = 3,
    Pants = 4,
    Gloves = 5,
    Boots = 6,
};

/// The enumerator as it is spelt in code, or the number of one that has no name.
std::string NameOf(RagdollSpriteSetsType slot);

/// What one garment shows on one layer of a bone.
struct SpritePartData {
    SpritePtr sprite;
    RagdollSpriteSetsType spriteSetsType = RagdollSpriteSetsType::Hat;
};

/// Keeps the sprites of a layer in their stacking order.
namespace SpritePartDataExtensions {

/// Removes the first entry of the slot, if there is one.
void Remove(std::vector<SpritePartData>& stack, RagdollSpriteSetsType slot);
/// Bottom first: hat, jacket, pants, helmet, boots, gloves.
void SortBySpriteSetsType(std::vector<SpritePartData>& stack);
/// Negative when `a` lies under `b`, 0 for the same slot.
int RagdollSpriteSetsTypeComparison(RagdollSpriteSetsType a, RagdollSpriteSetsType b);

}  // namespace SpritePartDataExtensions

}  // namespace plonx
