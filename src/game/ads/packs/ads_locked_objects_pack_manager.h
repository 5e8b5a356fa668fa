#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/ads/packs/item_lock_type.h"
#include "game/ads/packs/pack_container.h"
#include "game/common/prelude.h"
#include "game/common/utilities/text_hash.h"

namespace plonx {

/// The record of what one pack manager has opened, kept in the preferences.
struct ObjectsPacksSavableData {
    /// In the order in which they were opened; each id once.
    std::vector<std::string> OpenedIds;

    void Members(Archive& saved) { saved("OpenedIds", OpenedIds); }
};

/// Owns the packs of one kind of lock, and remembers which of their items the player has opened. Objects, presets,
/// backgrounds and locations share one space of ids: equal texts are one entry, and opening one opens the others.
/// Whether a pack is in its date range only decides whether opening one of its items opens the whole pack.
class AbstractAdsLockedObjectsPackManager : public Component {
public:
    static constexpr const char* LegacyPresetKey = "preset_";
    static constexpr const char* LegacyParallaxKey = "parallax_";
    static constexpr const char* LegacyLocationKey = "location_";
    static constexpr const char* LegacyDataLoadedKey = "AdsPacksLegacyLoaded";

    std::vector<PackContainerPtr> _packContainers;

    /// The objects that an unlock has just opened, in the order given; raised even when none were.
    Event<const std::vector<std::shared_ptr<ObjectData>>&> OnObjectsUnlocked;

    virtual plonx::ItemLockType ItemLockType() const = 0;
    virtual std::string_view DataSaveKey() const = 0;
    virtual bool TryLoadLegacy() const = 0;

    /// An id that no pack of this manager lists is unlocked.
    bool IsItemUnlocked(std::string_view id) const;
    /// Notes the id as opened. Neither saves nor raises anything.
    void UnlockItem(const std::string& id);

    /// Opens the objects and raises `OnObjectsUnlocked` with those that were still locked, each once, in order.
    std::vector<std::shared_ptr<ObjectData>> UnlockObjectPack(std::span<const std::shared_ptr<ObjectData>> objects);
    void UnlockParallaxPack(std::span<const std::shared_ptr<ParallaxData>> backgrounds);
    void UnlockPresets(std::span<const std::string> names);
    void UnlockLocationPack(std::span<const std::string> ids);
    /// Backgrounds, then objects (with their event), then presets, then locations, saving after each.
    void UnlockFullPack(const PackContainer& pack);

    /// The pack that lists the item, while it is in its date range.
    PackContainerPtr GetActivePack(const ObjectData& object) const;
    PackContainerPtr GetActivePack(const ParallaxData& background) const;
    PackContainerPtr GetPresetActivePack(std::string_view name) const;
    PackContainerPtr GetLocationActivePack(std::string_view id) const;

    void LoadSavableData();
    /// Opens what the flags of earlier versions say was opened.
    void ApplyLegacyData();
    void SaveSavableData();

    /// The record as it stands.
    const ObjectsPacksSavableData& SavableData() const { return _savableData; }

protected:
    void Awake() override;

private:
    using PackMap = std::unordered_map<std::string, PackContainerPtr, TextHash, std::equal_to<>>;

    static PackContainerPtr ActiveIn(const PackMap& packs, std::string_view id);
    void OpenLegacy(const PackMap& packs, std::string_view prefix);

    ObjectsPacksSavableData _savableData;
    std::unordered_set<std::string, TextHash, std::equal_to<>> _openedIdsSet;
    PackMap _allObjectsPacksForAds;
    PackMap _allPresetPacksForAds;
    PackMap _allParallaxPacksForAds;
    PackMap _allLocationPacksForAds;
    std::unordered_set<std::string, TextHash, std::equal_to<>> _lockedObjectsIdsSet;
};

/// Items opened by a rewarded advertisement or a skip-it ticket.
class RewardedVideoLockedObjectsPackManager final : public AbstractAdsLockedObjectsPackManager {
public:
    plonx::ItemLockType ItemLockType() const override { return plonx::ItemLockType::RewardedVideoLock; }
    std::string_view DataSaveKey() const override { return "SavedPackData"; }
    bool TryLoadLegacy() const override { return true; }
};

/// Items held back from the lists until the tutorial's one-time offer opens them.
class OneTimeOfferLockedObjectsPackManager final : public AbstractAdsLockedObjectsPackManager {
public:
    plonx::ItemLockType ItemLockType() const override { return plonx::ItemLockType::OneTimeOfferLock; }
    std::string_view DataSaveKey() const override { return "SavedOneTimeOfferPackData"; }
    bool TryLoadLegacy() const override { return false; }
};

}  // namespace plonx
