#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/availability/object_availability_service.h"
#include "game/input_ui/windows/screen_window.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AdsService;
class ConsumableObjectsManager;
class IDailyRewardService;
class ObjectData;
class ObjectLockService;
class OnSceneWindowsController;
class RewardScroller;

/// One object that an item needs, and how many of it.
struct LockedObjectReferenceData {
    LockedObjectReferenceData(std::shared_ptr<plonx::ObjectData> objectData, int targetAmount)
        : ObjectData(std::move(objectData)), TargetAmount(targetAmount) {}

    std::shared_ptr<plonx::ObjectData> ObjectData;
    int TargetAmount = 1;
};

/// How the row's button looks for one reason.
struct LockedObjectDependencyItemButtonViewTuple {
    plonx::AvailabilityParams AvailabilityParams = plonx::AvailabilityParams::NoExtraParams;
    Ref<Node> View;
    Ref<UiText> ButtonText;
};

/// One object that still stands in the way, with what it lacks and the button that gets it.
class LockedObjectDependencyItem final : public Component {
public:
    static constexpr std::string_view DailyRewardLockName = "DAILY REWARD";
    static constexpr std::string_view RewardedAdsLockName = "LOCKED";

    Ref<UiImage> itemPreview;
    Ref<UiText> itemNameText;
    Ref<UiButton> viewAdsButton;
    std::vector<LockedObjectDependencyItemButtonViewTuple> buttonViewsList;

    void Init(ConsumableObjectsManager& consumableObjectsManager, const LockedObjectReferenceData& referenceData,
              AvailabilityParams availabilityParams,
              std::function<void(const LockedObjectReferenceData&)> onAdsButtonClickCallback);

private:
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<LockedObjectReferenceData> _cachedReferenceData;
    AvailabilityParams _availabilityParams = AvailabilityParams::NoExtraParams;
    std::function<void(const LockedObjectReferenceData&)> _onAdsButtonClickCallback;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
};

/// Lists the objects of an item that cannot be used yet, each with its way to be opened or refilled. Rows go as their
/// objects become usable, and the popup closes when none is left.
class LockedObjectsDependenciesPopup final : public Component, public IScreenWindow {
public:
    Ref<UiText> titleTmp;
    Ref<UiText> subtitleTmp;
    TemplatePtr _itemPrefab;
    Ref<Node> _spawnParent;
    Ref<UiButton> _closeButton;

    WindowTypeEnum WindowType() const override { return WindowTypeEnum::AdsLockedDependencies; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

    void Init(const std::vector<std::shared_ptr<ObjectData>>& referencesList, std::string_view titleText,
              std::string_view subtitleText, std::function<void()> onCloseButtonClickCallback = {});

    /// By object id, in the order in which the objects first come.
    const std::vector<std::pair<std::string, LockedObjectReferenceData>>& ReferencesDict() const {
        return _referencesDict;
    }
    /// The rows now shown, by object id.
    const std::map<std::string, Ref<LockedObjectDependencyItem>>& Rows() const { return _lockedDependencyItemsDict; }

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateItems();
    void UnlockItemRewardedAdItem(const LockedObjectReferenceData& data);
    void ShowDailyRewards(const LockedObjectReferenceData& data);
    void AddConsumableItemFromAds(const LockedObjectReferenceData& data);
    void OnRewardScrollerClosed();
    void OnItemUnlocked();

    std::vector<std::pair<std::string, LockedObjectReferenceData>> _referencesDict;
    std::map<std::string, Ref<LockedObjectDependencyItem>> _lockedDependencyItemsDict;
    std::function<void()> _onCloseButtonClickCallback;
    ObjectLockService* _objectLockService = nullptr;
    ObjectAvailabilityService* _objectAvailabilityService = nullptr;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
    AdsService* _adsService = nullptr;
    IDailyRewardService* _dailyRewardService = nullptr;
    Ref<RewardScroller> _rewardScroller;
};

/// Opens the location's popup over the objects of an item, titled "OOPS!". Nothing without a window host.
Task<> ShowLockedDependencies(Owner owner, OnSceneWindowsController* windows,
                              std::vector<std::shared_ptr<ObjectData>> objects, std::string subtitle);

}  // namespace plonx
