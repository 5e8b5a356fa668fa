/*
 * Turns a ragdoll's equipment into nested lists, and answers questions about single elements.
 * `GroupsOf` and `InventoryOf` both feed a `NamedLists`, the first by group name and the second by
 * title, so the order of their loops decides the order of the lists. Nothing is kept between
 * calls: the lists are built afresh from the equipment passed in.
 */
#include "game/ragdolls/equipment/window/equipment_lists.h"

#include <algorithm>
#include <vector>

#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/equipment/window/equip_menu_view_item.h"

namespace plonx {
namespace {

/// Gathers elements into lists by name, in the order in which the names first come.
class NamedLists {
public:
    void Add(const std::string& name, DataRef element) {
        const auto index = static_cast<std::size_t>(std::ranges::find(_names, name) - _names.begin());
        // A name that is not found gives an index equal to the size, which is just where the new
        // name and its list then land.
        if (index == _names.size()) {
            _names.push_back(name);
            _lists.push_back(std::make_shared<DataList>());
        }
        _lists[index]->Items.push_back(std::move(element));
    }

    DataRef Finish() const { return DataRef::ListOf(_lists); }

private:
    // These two grow together: the list at an index holds the elements of the name at that index.
    std::vector<std::string> _names;
    std::vector<std::shared_ptr<DataList>> _lists;
};

}  // namespace

DataRef GroupsOf(const RagdollEquipmentController& equipment) {
    NamedLists groups;
    const auto add = [&groups](const DataRef& element) {
        groups.Add(EquipmentItemsCreateExtensions::GetItemDisplayName(element), element);
    };
    std::ranges::for_each(equipment.WeaponContainers, add);
    for (const BoneSpriteDataContainerPtr& container : equipment.BoneSpriteDataContainers) {
        if (container->IsSet) {
            add(container);
        }
    }
    // The pieces of an outfit are listed here too, each by its own slot, besides the outfit's
    // single element above.
    for (const BoneSpriteDataContainerPtr& container : equipment.BoneSpriteDataContainers) {
        std::ranges::for_each(container->BoneSpriteDatas, add);
    }
    return groups.Finish();
}

DataRef InventoryOf(const RagdollEquipmentController& equipment) {
    NamedLists entries;
    for (const BoneSpriteDataPtr& piece : equipment.CurrentEquippedClothesData()) {
        entries.Add(piece->title, piece);
    }
    // The entries go by bone, so a container held at two bones gives two elements under one title.
    for (const auto& [bone, held] : equipment.EquippedWeaponsDictionary()) {
        entries.Add(held.RagdollWeaponContainer->Title, held.RagdollWeaponContainer);
    }
    return entries.Finish();
}

bool IsWornOrHeld(const DataRef& element, const RagdollEquipmentController& equipment) {
    const auto isWorn = [&element](const BoneSpriteDataPtr& piece) { return element == piece; };
    const auto isHeld = [&element](const auto& entry) { return element == entry.second.RagdollWeaponContainer; };
    return std::ranges::any_of(equipment.CurrentEquippedClothesData(), isWorn) ||
           std::ranges::any_of(equipment.EquippedWeaponsDictionary(), isHeld);
}

DataRef FirstElementOf(const DataRef& data) {
    const auto list = data.As<DataList>();
    if (!list) {
        return data;
    }
    // Only one level is opened: a list of groups yields its first group, which is still a list. An
    // empty list yields null.
    return list->Items.empty() ? nullptr : list->Items.front();
}

std::shared_ptr<BoneSpriteDataContainer> AsOutfit(const DataRef& element) {
    const auto container = element.As<BoneSpriteDataContainer>();
    return container && container->IsSet ? container : nullptr;
}

// `GroupsOf` sorts by this name alone, so elements that get the same name here share a group.
std::string EquipmentItemsCreateExtensions::GetItemDisplayName(const DataRef& item) {
    if (AsOutfit(item)) {
        return std::string(dressPresetsGroupName);
    }
    if (const auto piece = item.As<BoneSpriteData>()) {
        return NameOf(piece->spriteSetsType);
    }
    if (const auto weapon = item.As<RagdollWeaponContainer>()) {
        return std::string(NameOf(weapon->WeaponType));
    }
    const auto view = item.As<EquipMenuViewItem>();
    return view ? view->Name : "Unknown";
}

}  // namespace plonx
