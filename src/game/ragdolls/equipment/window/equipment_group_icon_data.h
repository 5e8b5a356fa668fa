/*
 * Looks up a group's icon by type in short lists, falling back to a default. The getters return
 * references into this struct, which hold only while it lives and its lists are unchanged.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/sprites/sprite_part_data.h"

namespace plonx {

struct EquipmentSpriteGroup {
    RagdollSpriteSetsType Type;
    SpritePtr Sprite;
};

// Find reads Type and Sprite of either group struct, so both must keep these member names.
struct WeaponSpriteGroup {
    WeaponType Type;
    SpritePtr Sprite;
};

/// The icons of the equipment window's groups.
struct EquipmentGroupIconData {
    SpritePtr DressPresetIcon;
    std::vector<EquipmentSpriteGroup> EquipmentTypeIcon;
    std::vector<WeaponSpriteGroup> WeaponTypeIcon;
    /// For a type that is not listed.
    SpritePtr DefaultSprite;

    const SpritePtr& GetDressPresetIcon() const { return DressPresetIcon; }
    const SpritePtr& GetEquipmentTypeIcon(RagdollSpriteSetsType type) const { return Find(EquipmentTypeIcon, type); }
    const SpritePtr& GetWeaponTypeIcon(WeaponType type) const { return Find(WeaponTypeIcon, type); }

private:
    template <class Group, class Type>
    const SpritePtr& Find(const std::vector<Group>& groups, Type type) const {
        // A linear search in which the first of several entries for one type wins.
        const auto found = std::ranges::find(groups, type, &Group::Type);
        return found != groups.end() ? found->Sprite : DefaultSprite;
    }
};

}  // namespace plonx
