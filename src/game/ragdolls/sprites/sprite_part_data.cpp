/*
 * Orders the garments stacked on a layer by a fixed table of slots instead of by their enum
 * values, and finds, removes or names a garment by its slot.
 */
#include "game/ragdolls/sprites/sprite_part_data.h"

#include <algorithm>
#include <array>

namespace plonx {
namespace {

using enum RagdollSpriteSetsType;

constexpr std::array CustomOrder{Hat, Jacket, Pants, Helmets, Boots, Gloves};

int StackingPosition(RagdollSpriteSetsType slot) {
    const auto* const found = std::ranges::find(CustomOrder, slot);
    if (found == CustomOrder.end()) {
        Log::Error("Add to custom order index for all RagdollSpriteSetsType Enum!!!");
        // A slot missing from the table sorts below all the others, and every lookup of it logs
        // again.
        return -1;
    }
    return static_cast<int>(found - CustomOrder.begin());
}

}  // namespace

std::string NameOf(RagdollSpriteSetsType slot) {
    switch (slot) {
        case Hat:
            return "Hat";
        case Helmets:
            return "Helmets";
        case Jacket:
            return "Jacket";
        case Pants:
            return "Pants";
        case Gloves:
            return "Gloves";
        case Boots:
            return "Boots";
    }
    return std::to_string(static_cast<int>(slot));
}

namespace SpritePartDataExtensions {

void Remove(std::vector<SpritePartData>& stack, RagdollSpriteSetsType slot) {
    const auto found = std::ranges::find(stack, slot, &SpritePartData::spriteSetsType);
    if (found != stack.end()) {
        stack.erase(found);
    }
}

void SortBySpriteSetsType(std::vector<SpritePartData>& stack) {
    std::ranges::sort(stack, [](const SpritePartData& a, const SpritePartData& b) {
        return RagdollSpriteSetsTypeComparison(a.spriteSetsType, b.spriteSetsType) < 0;
    });
}

int RagdollSpriteSetsTypeComparison(RagdollSpriteSetsType a, RagdollSpriteSetsType b) {
    // Helmets has the value 2 and Jacket 3, yet helmets lie above jackets: their positions are 3
    // and 1, so the result is 2.
    return StackingPosition(a) - StackingPosition(b);
}

}  // namespace SpritePartDataExtensions

}  // namespace plonx
