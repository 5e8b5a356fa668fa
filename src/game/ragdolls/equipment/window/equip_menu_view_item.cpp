/*
 * Picks the picture and name of a group from the type of its first element alone, so a group is
 * expected to hold one kind of thing.
 */
#include "game/ragdolls/equipment/window/equip_menu_view_item.h"

#include "engine/ui/graphics/ui_image.h"
#include "game/ragdolls/equipment/window/equipment_group_icon_data.h"
#include "game/ragdolls/equipment/window/equipment_lists.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"

namespace plonx {

void EquipMenuViewItem::UpdateSpriteAndName(SpritePtr picture, std::string_view name) {
    Image->Sprite = std::move(picture);
    Name = name;
}

void EquipMenuViewItem::OnDataContextChanged() {
    // The casts are tried in turn and the first that fits decides. If none fits, the picture and
    // the name stay as they were.
    const DataRef first = FirstElementOf(DataContext());
    if (const auto piece = first.As<BoneSpriteData>()) {
        UpdateSpriteAndName(EquipmentIconData->GetEquipmentTypeIcon(piece->spriteSetsType),
                            NameOf(piece->spriteSetsType));
    } else if (const auto weapon = first.As<RagdollWeaponContainer>()) {
        UpdateSpriteAndName(EquipmentIconData->GetWeaponTypeIcon(weapon->WeaponType), NameOf(weapon->WeaponType));
    } else if (AsOutfit(first)) {
        UpdateSpriteAndName(EquipmentIconData->GetDressPresetIcon(), DressPresets);
    }
}

}  // namespace plonx
