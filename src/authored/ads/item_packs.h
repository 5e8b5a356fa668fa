#pragma once

#include <vector>

#include "game/ads/packs/pack_container.h"

namespace plonx {

/// The packs of locked items that the game ships, made once in each run.
struct ItemPacks {
    /// Opened by a rewarded advertisement or a ticket.
    std::vector<PackContainerPtr> RewardedPacks;
    /// Held back until the tutorial's one-time offer.
    std::vector<PackContainerPtr> OneTimeOfferPacks;
    /// The special offer: one of the rewarded packs itself.
    PackContainerPtr SpecialOfferPack;
};

const ItemPacks& ShippedItemPacks();

/// Both pack managers, the rewarded one first, so that it is the lock reported for an item that both hold.
TemplatePtr PackManagersTemplate();

}  // namespace plonx
