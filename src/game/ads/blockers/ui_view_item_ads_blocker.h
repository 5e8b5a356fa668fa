#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/availability/object_availability_service.h"
#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class AdsSpecialOfferService;
class IDailyRewardService;
class ListViewItem;
class ObjectData;
class ObjectLockService;
class OnSceneWindowsController;
class RewardScroller;
class Synchropanel;

/// Decides whether a list item may be used, and what its lock's buttons do.
class IUiViewItemAdsBlockerStrategy {
public:
    virtual ~IUiViewItemAdsBlockerStrategy() = default;

    /// Asks the overlay to look again.
    Event<> ValidateCall;

    /// Whether the overlay may place its buttons beside the item.
    virtual bool ShowRewardButtons() const = 0;
    virtual AvailabilityParams GetObjectAvailabilityStatus() const = 0;
    /// The unlock of an advertisement lock.
    virtual void OnAdsButtonClicked() = 0;
    /// The unlock of a daily-reward lock.
    virtual void OnRewardButtonClicked() = 0;
};

using BlockerStrategyPtr = std::shared_ptr<IUiViewItemAdsBlockerStrategy>;

/// An item that stands for one object: its lock opens by an advertisement or by the day that gives it.
class SingleObjectUiViewItemAdsBlockerStrategy final : public IUiViewItemAdsBlockerStrategy {
public:
    SingleObjectUiViewItemAdsBlockerStrategy(std::shared_ptr<ObjectData> objectData, bool showRewardButtons,
                                             const ObjectAvailabilityService* objectAvailabilityService,
                                             AdsSpecialOfferService* specialOfferService,
                                             ObjectLockService* objectLockService,
                                             const IDailyRewardService* dailyRewardService,
                                             Ref<RewardScroller> rewardScroller);

    bool ShowRewardButtons() const override { return _showRewardButtons; }
    AvailabilityParams GetObjectAvailabilityStatus() const override;
    /// An object of the running special offer opens the offer instead.
    void OnAdsButtonClicked() override;
    void OnRewardButtonClicked() override;

private:
    bool _showRewardButtons;
    std::shared_ptr<ObjectData> _objectData;
    const ObjectAvailabilityService* _objectAvailabilityService;
    AdsSpecialOfferService* _specialOfferService;
    ObjectLockService* _objectLockService;
    const IDailyRewardService* _dailyRewardService;
    Ref<RewardScroller> _rewardScroller;
};

/// An item made of several objects, such as a construction: locked while any of them is.
class MultipleObjectsUiViewItemAdsBlockerStrategy final : public IUiViewItemAdsBlockerStrategy {
public:
    MultipleObjectsUiViewItemAdsBlockerStrategy(std::vector<std::shared_ptr<ObjectData>> objectDataList,
                                                bool showRewardButtons,
                                                const ObjectAvailabilityService* objectAvailabilityService,
                                                Ref<OnSceneWindowsController> onSceneWindowsController,
                                                std::string errorMessage);

    bool ShowRewardButtons() const override { return _showRewardButtons; }
    /// `BlockedByRewardedAds` as soon as one object is locked in any way; uses alone lock nothing.
    AvailabilityParams GetObjectAvailabilityStatus() const override;
    /// Both open the popup that lists the blocked objects one by one.
    void OnAdsButtonClicked() override;
    void OnRewardButtonClicked() override { OnAdsButtonClicked(); }

private:
    bool _showRewardButtons;
    std::vector<std::shared_ptr<ObjectData>> _objectDataList;
    const ObjectAvailabilityService* _objectAvailabilityService;
    Ref<OnSceneWindowsController> _onSceneWindowsController;
    std::string _errorMessage;
};

/// The lock over a list item: while the item may not be used it covers it, says why, and offers the unlock. An item
/// held back by the one-time offer is hidden instead. It looks again after every unlock while it shows a lock.
class UiViewItemAdsBlocker final : public Component {
public:
    static constexpr const char* DefaultLockText = "";
    static constexpr const char* DailyRewardLockText = "DAILY REWARD";

    /// The cover, active exactly while locked.
    Ref<Node> blockerView;
    /// On the cover: starts the unlock of the present lock.
    Ref<UiButton> lockButton;
    /// Shown only in the full-size view of the list.
    Ref<UiText> lockDescriptionText;
    /// Placed beside the item, on the synchro panel's target. Each has a `UiButton` on its root.
    TemplatePtr AdsObjectDataButtonPrefab;
    TemplatePtr _rewardButtonPrefab;

    /// The new state: true is locked. Raised at every change of state, and also when it stays.
    Event<bool> OnLockStatusChanged;

    bool IsEnabled() const { return _isEnabled; }

    /// Binds or binds again, and looks at once. `synchropanel` and `rewardScroller` may be null.
    void Init(BlockerStrategyPtr blockerStrategy, ListViewItem* listViewItem, RewardScroller* rewardScroller,
              Synchropanel* synchropanel, ObjectLockService* objectLockService);
    void Disable() { ChangeIsEnabledState(false); }
    void ChangeFullSizeView(bool isFullSize);
    /// Gives each placed button the anchors, pivot and anchored position of the rectangle.
    void ForceUpdateButtonPosition(const UiRect& targetRect);

private:
    void OnDestroy() override;

    void Unsubscribe();
    void ValidateObjectAvailability();
    void OnRefresh();
    void ApplyRewardedVideoLockToItem(const char* text);
    void ApplyRewardLockToItem(const char* text);
    /// The two differ only in the button they place and what their presses do.
    void ApplyLock(const char* text, const TemplatePtr& buttonPrefab, void (IUiViewItemAdsBlockerStrategy::*unlock)());
    void ChangeIsEnabledState(bool state);
    void DestroyButtons();
    Task<> UpdateButtonsPositions();

    bool _isEnabled = false;
    bool _isInitialized = false;
    bool _isFullSize = true;
    Ref<ListViewItem> _listViewItem;
    BlockerStrategyPtr _blockerStrategy;
    Ref<Node> _cachedAdsObjectDataButton;
    Ref<Node> _cachedRewardButton;
    Ref<Synchropanel> _synchropanel;
    Ref<RewardScroller> _rewardScroller;
    Ref<ObjectLockService> _objectLockService;
};

}  // namespace plonx
