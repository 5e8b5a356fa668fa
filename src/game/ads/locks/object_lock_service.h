#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/ads/packs/ads_locked_objects_pack_manager.h"
#include "game/common/lockable_item_data.h"
#include "game/common/prelude.h"
#include "game/locations/data/location_data.h"
#include "game/saves/registers/preset_data.h"

namespace plonx {

class AdsService;
class SkipItPopupFactory;
class SkipItProvider;

/// The pack managers of the lock service, one for each kind of lock, in the order in which they are asked.
class PackManagers {
public:
    void Add(AbstractAdsLockedObjectsPackManager& manager);
    /// Null when no manager serves that kind of lock.
    AbstractAdsLockedObjectsPackManager* Find(ItemLockType lockType) const;
    const std::vector<Ref<AbstractAdsLockedObjectsPackManager>>& InOrder() const { return _inOrder; }

private:
    std::vector<Ref<AbstractAdsLockedObjectsPackManager>> _inOrder;
};

/// Answers and opens the locks of one type of item.
class IAdsLockedItemStrategy {
public:
    virtual ~IAdsLockedItemStrategy() = default;

    virtual std::type_index SupportedType() const = 0;
    /// Whether no manager locks the item; `lockType` is that of the first one that does, or `None`.
    virtual bool IsObjectUnlocked(const ILockableItemData& item, ItemLockType& lockType) const = 0;
    /// The in-range pack that lists the item under that kind of lock, or null.
    virtual PackContainerPtr GetItemPackContainer(const ILockableItemData& item, ItemLockType lockType) const = 0;
    /// Opens the item's in-range pack, or else the item alone.
    virtual void OpenPack(const std::shared_ptr<ILockableItemData>& item, ItemLockType lockType) = 0;
};

/// Answers for every item that it is open, and opens nothing.
class EmptyLockedStrategy final : public IAdsLockedItemStrategy {
public:
    std::type_index SupportedType() const override { return typeid(void); }
    bool IsObjectUnlocked(const ILockableItemData&, ItemLockType& lockType) const override {
        lockType = ItemLockType::None;
        return true;
    }
    PackContainerPtr GetItemPackContainer(const ILockableItemData&, ItemLockType) const override { return nullptr; }
    void OpenPack(const std::shared_ptr<ILockableItemData>&, ItemLockType) override {}
};

/// A request to open one item: what to show while asking, and what to do once it is open.
class AbstractUnlockItemParamsData {
public:
    std::shared_ptr<ILockableItemData> ItemData;
    /// Runs after the item was opened. It outlives the scene that asked, so it holds its objects by `Ref`.
    std::function<void()> Callback;
    SpritePtr ItemPreview;
    /// Only locations have one.
    SpritePtr ItemPreviewBg;
    std::string ItemName;

    virtual ~AbstractUnlockItemParamsData() = default;
    /// The placement of the rewarded advertisement that opens it.
    virtual std::string RewardPlacement() const = 0;

protected:
    AbstractUnlockItemParamsData(std::shared_ptr<ILockableItemData> item, std::function<void()> callback,
                                 SpritePtr preview, std::string name, SpritePtr background)
        : ItemData(std::move(item)),
          Callback(std::move(callback)),
          ItemPreview(std::move(preview)),
          ItemPreviewBg(std::move(background)),
          ItemName(std::move(name)) {}
};

/// Opens a library object; the one-time offer's weapon sends its own placement.
class UnlockObjectParamsData final : public AbstractUnlockItemParamsData {
public:
    static constexpr const char* OnboardingOfferId = "0eca93b4-239d-4027-8122-ae8fcded1efe";

    UnlockObjectParamsData(std::shared_ptr<ObjectData> object, std::function<void()> callback = {});
    std::string RewardPlacement() const override;
};

/// Opens a shipped preset, shown by its listing in the picker.
class UnlockPresetParamsData final : public AbstractUnlockItemParamsData {
public:
    UnlockPresetParamsData(std::shared_ptr<PresetData> preset, const ISaveMeta& meta,
                           std::function<void()> callback = {});
    std::string RewardPlacement() const override { return "rv_unlockworld"; }
};

/// Opens a parallax background.
class UnlockParallaxParamsData final : public AbstractUnlockItemParamsData {
public:
    UnlockParallaxParamsData(std::shared_ptr<ParallaxData> background, std::function<void()> callback = {});
    std::string RewardPlacement() const override { return "rv_worldbackground"; }
};

/// Opens a location.
class UnlockLocationParamsData final : public AbstractUnlockItemParamsData {
public:
    UnlockLocationParamsData(std::shared_ptr<LocationData> location, std::function<void()> callback = {});
    std::string RewardPlacement() const override { return "rv_unlockpreset"; }
};

/// The one way to ask whether a catalogue item is locked behind an advertisement, which pack it belongs to, and to
/// open it: by a rewarded advertisement, or by a skip-it ticket while the player holds one. Lives for the whole run.
class ObjectLockService final : public Component {
public:
    /// Seconds of game time between spending a ticket and opening the item.
    static constexpr float SkipItUseDelay = 0.25f;

    /// The objects that a pack manager has just opened.
    Event<const std::vector<std::shared_ptr<ObjectData>>&> OnObjectsUnlocked;

    /// For an item of a type that no strategy serves, true. `lockType` is `None` unless the item is locked.
    bool IsItemUnlocked(const ILockableItemData& item, ItemLockType& lockType) const;
    bool IsItemUnlocked(const ILockableItemData& item) const;
    PackContainerPtr GetItemPackContainer(const ILockableItemData& item, ItemLockType lockType) const;

    /// Offers a ticket while the player holds one, in a popup that shows the item and, for a location, its background;
    /// else plays the rewarded advertisement. Opens the item only when one of them was taken to the end, and then runs
    /// the request's callback.
    void UnlockItemPackWithAds(std::shared_ptr<AbstractUnlockItemParamsData> request, ItemLockType lockType);
    void ShowSkipItPopup(std::function<void()> openRewardCallback, std::function<void()> watchAdButtonCallback,
                         const std::string& rewardName, SpritePtr rewardPreview, SpritePtr rewardPreviewBackground);
    /// Spends one ticket at once and opens after `SkipItUseDelay` of game time.
    Task<> UseSkipItAsync(std::function<void()> callback);

    /// Every item reads as open, and opening does nothing but run the request's callback. The records stay.
    void UnlockAll();
    /// The answers of the pack managers again.
    void RestoreLock();

    const PackManagers& SupportedPackManagers() const { return _supportedPackManagersDict; }

    /// Once, before anything is asked: the managers in the order in which they are asked. A second manager of one
    /// kind of lock is left out.
    void Construct(AdsService& adsService, SkipItProvider& skipItProvider, SkipItPopupFactory& skipItPopupFactory,
                   const std::vector<AbstractAdsLockedObjectsPackManager*>& packManagers);

private:
    void Construct(Container& container) override;
    void StartWith(const std::vector<AbstractAdsLockedObjectsPackManager*>& packManagers);

    IAdsLockedItemStrategy* StrategyFor(const ILockableItemData& item) const;
    void OnManagerObjectsUnlocked(const std::vector<std::shared_ptr<ObjectData>>& objects);

    AdsService* _adsService = nullptr;
    SkipItProvider* _skipItProvider = nullptr;
    SkipItPopupFactory* _skipItPopupFactory = nullptr;
    PackManagers _supportedPackManagersDict;
    std::unordered_map<std::type_index, std::unique_ptr<IAdsLockedItemStrategy>> _lockedItemStrategiesDict;
};

}  // namespace plonx
