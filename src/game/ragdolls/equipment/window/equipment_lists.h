#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/input_ui/widgets/data_ref.h"

namespace plonx {

struct BoneSpriteDataContainer;
class RagdollEquipmentController;

// What the equipment window lists. An element is a weapon's container, an outfit or a garment.

/// A list of groups, each a list of elements: the weapons by type, the outfits, and then the garments by slot.
DataRef GroupsOf(const RagdollEquipmentController& equipment);
/// A list of entries, each a list of the elements of one title: what is worn, and then what is held.
DataRef InventoryOf(const RagdollEquipmentController& equipment);
bool IsWornOrHeld(const DataRef& element, const RagdollEquipmentController& equipment);

/// The first element of a list, or the data itself when it is no list.
DataRef FirstElementOf(const DataRef& data);
/// Null unless it is a container whose pieces make an outfit.
std::shared_ptr<BoneSpriteDataContainer> AsOutfit(const DataRef& element);

class EquipmentItemsCreateExtensions {
public:
    static constexpr std::string_view dressPresetsGroupName = "Presets";

    /// The name of an element's group, or the name that an `EquipMenuViewItem` shows.
    static std::string GetItemDisplayName(const DataRef& item);
};

}  // namespace plonx
