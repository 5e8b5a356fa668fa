/*
 * Puts a lock over a list item while what it stands for may not be used, and sends presses on that
 * lock to the matching unlock. A strategy supplies the availability flags and the unlock actions,
 * for one object or for a group, and the overlay turns the flags into a cover, a text and an
 * optional button beside the item. `Init` has to come first, because validation dereferences the
 * strategy it sets. Later validations start from the strategy's `ValidateCall`, from an unlock or
 * from the reward scroller closing, and each one removes the placed buttons before it decides
 * anew.
 */
#include "game/ads/blockers/ui_view_item_ads_blocker.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {

SingleObjectUiViewItemAdsBlockerStrategy::SingleObjectUiViewItemAdsBlockerStrategy(
    std::shared_ptr<ObjectData> objectData, bool showRewardButtons,
    const ObjectAvailabilityService* objectAvailabilityService, AdsSpecialOfferService* specialOfferService,
    ObjectLockService* objectLockService, const IDailyRewardService* dailyRewardService,
    Ref<RewardScroller> rewardScroller)
    : _showRewardButtons(showRewardButtons),
      _objectData(std::move(objectData)),
      _objectAvailabilityService(objectAvailabilityService),
      _specialOfferService(specialOfferService),
      _objectLockService(objectLockService),
      _dailyRewardService(dailyRewardService),
      _rewardScroller(std::move(rewardScroller)) {}

AvailabilityParams SingleObjectUiViewItemAdsBlockerStrategy::GetObjectAvailabilityStatus() const {
    // Without the service the item counts as free, so no lock is shown.
    return _objectAvailabilityService ? _objectAvailabilityService->GetObjectAvailabilityStatus(_objectData.get())
                                      : AvailabilityParams::NoExtraParams;
}

void SingleObjectUiViewItemAdsBlockerStrategy::OnAdsButtonClicked() {
    // The special offer goes first: for an object in its pack no advertisement is requested,
    // whatever `TryShowSpecialOffer` does.
    if (_specialOfferService && _specialOfferService->IsSpecialOfferPack(*_objectData)) {
        _specialOfferService->TryShowSpecialOffer(*_objectData);
    } else if (_objectLockService) {
        _objectLockService->UnlockItemPackWithAds(std::make_shared<UnlockObjectParamsData>(_objectData),
                                                  ItemLockType::RewardedVideoLock);
    }
}

void SingleObjectUiViewItemAdsBlockerStrategy::OnRewardButtonClicked() {
    // The press only opens the scroller at the position for this object. The overlay hears the
    // scroller's `OnClose` and looks again then.
    if (_rewardScroller && _dailyRewardService) {
        _rewardScroller->OpenAt(_dailyRewardService->GetOpeningIndex(_objectData->Id));
    }
}

MultipleObjectsUiViewItemAdsBlockerStrategy::MultipleObjectsUiViewItemAdsBlockerStrategy(
    std::vector<std::shared_ptr<ObjectData>> objectDataList, bool showRewardButtons,
    const ObjectAvailabilityService* objectAvailabilityService, Ref<OnSceneWindowsController> onSceneWindowsController,
    std::string errorMessage)
    : _showRewardButtons(showRewardButtons),
      _objectDataList(std::move(objectDataList)),
      _objectAvailabilityService(objectAvailabilityService),
      _onSceneWindowsController(std::move(onSceneWindowsController)),
      _errorMessage(std::move(errorMessage)) {}

AvailabilityParams MultipleObjectsUiViewItemAdsBlockerStrategy::GetObjectAvailabilityStatus() const {
    if (!_objectAvailabilityService) {
        return AvailabilityParams::NoExtraParams;
    }
    // The mask is 2 | 8 | 32 = 42. A consumable without a lock has 16, and 16 & 42 is 0, so
    // limited uses do not lock the group.
    constexpr std::int32_t Locks = static_cast<std::int32_t>(AvailabilityParams::BlockedByRewardedAds) |
                                   static_cast<std::int32_t>(AvailabilityParams::BlockedByIsDailyReward) |
                                   static_cast<std::int32_t>(AvailabilityParams::BlockedByOneTimeOffer);
    // A null entry yields no flags and cannot lock the group; an empty list is free.
    for (const std::shared_ptr<ObjectData>& object : _objectDataList) {
        const auto status =
            static_cast<std::int32_t>(_objectAvailabilityService->GetObjectAvailabilityStatus(object.get()));
        if ((status & Locks) != 0) {
            // The kind of lock is dropped on purpose of the result: reported as a rewarded lock,
            // the group gets a cover and a press that opens the popup, whereas the one-time-offer
            // flag would make the overlay hide the item.
            return AvailabilityParams::BlockedByRewardedAds;
        }
    }
    return AvailabilityParams::NoExtraParams;
}

void MultipleObjectsUiViewItemAdsBlockerStrategy::OnAdsButtonClicked() {
    if (_onSceneWindowsController) {
        // The popup opens with the scene's windows, whatever becomes of this list meanwhile.
        ShowLockedDependencies(_onSceneWindowsController, _onSceneWindowsController.Get(), _objectDataList,
                               _errorMessage);
    }
}

void UiViewItemAdsBlocker::Init(BlockerStrategyPtr blockerStrategy, ListViewItem* listViewItem,
                                RewardScroller* rewardScroller, Synchropanel* synchropanel,
                                ObjectLockService* objectLockService) {
    // Must run while the members still point at the previous strategy, scroller and lock service.
    // Once they are overwritten, the old subscriptions could no longer be reached and would go on
    // triggering this overlay.
    if (_isInitialized) {
        Unsubscribe();
    }
    _blockerStrategy = std::move(blockerStrategy);
    _blockerStrategy->ValidateCall.Subscribe(this, &UiViewItemAdsBlocker::ValidateObjectAvailability);
    _listViewItem = listViewItem;
    _synchropanel = synchropanel;
    _rewardScroller = rewardScroller;
    _objectLockService = objectLockService;
    // Clears the cover, text and buttons left from an earlier binding. Listeners therefore hear
    // false first, and then true if validation finds a rewarded or daily lock.
    ChangeIsEnabledState(false);
    ValidateObjectAvailability();
    _isInitialized = true;
    if (_objectLockService) {
        _objectLockService->OnObjectsUnlocked.Subscribe(this, &UiViewItemAdsBlocker::OnRefresh);
    }
    if (_rewardScroller) {
        _rewardScroller->OnClose.Subscribe(this, &UiViewItemAdsBlocker::OnRefresh);
    }
}

void UiViewItemAdsBlocker::Unsubscribe() {
    if (_objectLockService) {
        _objectLockService->OnObjectsUnlocked.Unsubscribe(*this);
    }
    if (_rewardScroller) {
        _rewardScroller->OnClose.Unsubscribe(*this);
    }
    if (_blockerStrategy) {
        _blockerStrategy->ValidateCall.Unsubscribe(*this);
    }
}

void UiViewItemAdsBlocker::OnRefresh() {
    // An overlay that shows no lock ignores these events; `ValidateCall` and `Init` look
    // regardless.
    if (_isEnabled) {
        ValidateObjectAvailability();
    }
}

void UiViewItemAdsBlocker::ValidateObjectAvailability() {
    // The old buttons go first, since a lock branch may place a new one and overwrite the cached
    // reference, leaving the old button in the scene.
    DestroyButtons();
    const AvailabilityParams status = _blockerStrategy->GetObjectAvailabilityStatus();
    // Several flags may be set, and the first match wins. With 2 | 8 = 10 the rewarded lock is
    // shown, and the daily lock gets its turn only when a later validation finds the first one
    // gone. A status of 16 alone matches no branch and leaves the item open.
    if (HasFlag(status, AvailabilityParams::BlockedByRewardedAds)) {
        ApplyRewardedVideoLockToItem(DefaultLockText);
    } else if (HasFlag(status, AvailabilityParams::BlockedByIsDailyReward)) {
        ApplyRewardLockToItem(DailyRewardLockText);
    } else if (HasFlag(status, AvailabilityParams::BlockedByOneTimeOffer)) {
        if (_listViewItem) {
            _listViewItem->GetNode().SetActive(false);
        }
    } else {
        ChangeIsEnabledState(false);
    }
}

void UiViewItemAdsBlocker::ApplyRewardedVideoLockToItem(const char* text) {
    ApplyLock(text, AdsObjectDataButtonPrefab, &IUiViewItemAdsBlockerStrategy::OnAdsButtonClicked);
}

void UiViewItemAdsBlocker::ApplyRewardLockToItem(const char* text) {
    ApplyLock(text, _rewardButtonPrefab, &IUiViewItemAdsBlockerStrategy::OnRewardButtonClicked);
}

// `unlock` points to a virtual method of the strategy interface, so the same code calls the
// single-object or the group version, depending on the strategy bound.
void UiViewItemAdsBlocker::ApplyLock(const char* text, const TemplatePtr& buttonPrefab,
                                     void (IUiViewItemAdsBlockerStrategy::*unlock)()) {
    ChangeIsEnabledState(true);
    if (lockDescriptionText) {
        lockDescriptionText->SetText(text);
    }
    // The handlers hold their own share of the strategy, so it stays alive for them even after
    // `Init` has replaced `_blockerStrategy`.
    const BlockerStrategyPtr strategy = _blockerStrategy;
    const auto press = [strategy, unlock] { (strategy.get()->*unlock)(); };
    // If any of these is missing, no button is placed beside the item and the lock is opened from
    // `lockButton` alone.
    if (_synchropanel && _synchropanel->target && buttonPrefab && strategy->ShowRewardButtons()) {
        Node& placed = Instantiate(buttonPrefab, _synchropanel->target->GetNode());
        placed.RequireComponent<UiButton>().OnClick.Subscribe(*this, press);
        (buttonPrefab == AdsObjectDataButtonPrefab ? _cachedAdsObjectDataButton : _cachedRewardButton) = placed;
    }
    if (lockButton) {
        // Unlike the placed buttons, this one survives from one validation to the next. Without
        // the clearing, a second validation would leave two handlers, and one press would start
        // two unlocks.
        lockButton->OnClick.Clear();
        lockButton->OnClick.Subscribe(*this, press);
    }
    UpdateButtonsPositions();
}

void UiViewItemAdsBlocker::ChangeIsEnabledState(bool state) {
    _isEnabled = state;
    if (blockerView) {
        blockerView->SetActive(state);
    }
    // Only switching off cleans up. Switching on leaves the text and the buttons to `ApplyLock`,
    // which calls this before it sets them.
    if (!state) {
        DestroyButtons();
        if (lockDescriptionText) {
            lockDescriptionText->SetText("");
        }
    }
    OnLockStatusChanged.Fire(_isEnabled);
}

void UiViewItemAdsBlocker::ChangeFullSizeView(bool isFullSize) {
    _isFullSize = isFullSize;
    if (lockDescriptionText) {
        lockDescriptionText->GetNode().SetActive(isFullSize);
    }
}

void UiViewItemAdsBlocker::DestroyButtons() {
    // Goes over the addresses of the two members, so that the members themselves are reset and not
    // copies of them.
    for (Ref<Node>* placed : {&_cachedAdsObjectDataButton, &_cachedRewardButton}) {
        if (*placed) {
            (*placed)->Destroy();
        }
        *placed = nullptr;
    }
}

void UiViewItemAdsBlocker::ForceUpdateButtonPosition(const UiRect& targetRect) {
    for (const Ref<Node>& placed : {_cachedAdsObjectDataButton, _cachedRewardButton}) {
        if (placed) {
            UiRect& rect = UiRect::Of(*placed);
            // No offset is added here, unlike in `UpdateButtonsPositions`: a placed button ends up
            // exactly at the rectangle's anchored position, measured under the button's own
            // parent.
            rect.SetAnchors(targetRect.AnchorMin(), targetRect.AnchorMax());
            rect.SetPivot(targetRect.Pivot());
            rect.SetAnchoredPosition(targetRect.AnchoredPosition());
        }
    }
}

Task<> UiViewItemAdsBlocker::UpdateButtonsPositions() {
    struct Placed {
        Ref<Node> Button;
        Vec2 Offset;
    };
    // Remembers the buttons of this call together with their positions before the wait. That
    // position serves as the offset from the item, and a validation during the wait may put other
    // buttons into the cached members.
    std::vector<Placed> placed;
    for (const Ref<Node>& button : {_cachedAdsObjectDataButton, _cachedRewardButton}) {
        if (button) {
            placed.push_back({button, UiRect::Of(*button).AnchoredPosition()});
        }
    }
    if (placed.empty()) {
        co_return;
    }
    // The item has no place until its list has been laid out.
    co_await NextFrame();
    // The item, or a button, may have gone during the frame, so both are tested again after the
    // wait.
    if (!_listViewItem) {
        co_return;
    }
    const UiRect& item = UiRect::Of(_listViewItem->GetNode());
    for (const Placed& button : placed) {
        if (button.Button) {
            UiRect& rect = UiRect::Of(*button.Button);
            rect.SetAnchors(item.AnchorMin(), item.AnchorMax());
            rect.SetPivot(item.Pivot());
            // With the item at (100, -40) and an offset of (0, 20), the button lands at (100,
            // -20).
            rect.SetAnchoredPosition(item.AnchoredPosition() + button.Offset);
        }
    }
}

void UiViewItemAdsBlocker::OnDestroy() {
    // The buttons were created under the synchro panel's target and not under this component's
    // node, so they are destroyed explicitly.
    DestroyButtons();
}

}  // namespace plonx
