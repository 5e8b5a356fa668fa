/*
 * Lists the objects that still stand in the way of something, with one row for each distinct id
 * and a button for the way to open it. Init merges the given objects into required amounts, and
 * UpdateItems compares these with the current availability to create, refresh or destroy rows. A
 * click travels from the row through the callback chosen in UpdateItems to a rewarded ad, the
 * daily calendar or a refill of stock. These three paths come back through OnItemUnlocked, which
 * updates the rows again and hides the popup once none is left.
 */
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/service/ads_service.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {
namespace {

// Names this popup as the source when an ad refills the stock of a consumable.
constexpr std::string_view Placement = "Locked Objects Dependencies Popup";

}  // namespace

void LockedObjectDependencyItem::Awake() {
    viewAdsButton->OnClick.Subscribe(this, [this] {
        if (_onAdsButtonClickCallback && _cachedReferenceData) {
            // The callback may destroy this row.
            const auto callback = _onAdsButtonClickCallback;
            // Holding the shared pointer keeps the record alive until the callback returns, even
            // if the row is destroyed or Init replaces its cached record meanwhile.
            const auto data = _cachedReferenceData;
            callback(*data);
        }
    });
}

void LockedObjectDependencyItem::OnDestroy() {
    if (viewAdsButton) {
        viewAdsButton->OnClick.Unsubscribe(*this);
    }
}

void LockedObjectDependencyItem::Init(ConsumableObjectsManager& consumableObjectsManager,
                                      const LockedObjectReferenceData& referenceData,
                                      AvailabilityParams availabilityParams,
                                      std::function<void(const LockedObjectReferenceData&)> onAdsButtonClickCallback) {
    // The row keeps its own copy, because the popup's list is cleared and rebuilt by its next
    // Init.
    _cachedReferenceData = std::make_shared<LockedObjectReferenceData>(referenceData);
    _consumableObjectsManager = &consumableObjectsManager;
    _availabilityParams = availabilityParams;
    itemPreview->Sprite = referenceData.ObjectData->Image;
    _onAdsButtonClickCallback = std::move(onAdsButtonClickCallback);

    const ConsumableObjectData* stock = consumableObjectsManager.GetConsumableObjectData(referenceData.ObjectData->Id);
    std::string status;
    // A status can carry several flags, and the first match here wins, so a lock name takes
    // precedence over the stock count. A consumable with 1 in stock and 3 required reads "1/3";
    // without a stock record it reads "0/3".
    if (HasFlag(availabilityParams, AvailabilityParams::BlockedByRewardedAds)) {
        status = RewardedAdsLockName;
    } else if (HasFlag(availabilityParams, AvailabilityParams::BlockedByIsDailyReward)) {
        status = DailyRewardLockName;
    } else if (HasFlag(availabilityParams, AvailabilityParams::BlockedByOneTimeOffer)) {
        status = RewardedAdsLockName;
    } else if (HasFlag(availabilityParams, AvailabilityParams::IsConsumable)) {
        status = fmt::format("{0}/{1}", stock ? stock->CurrentAmount : 0, referenceData.TargetAmount);
    }
    itemNameText->SetText(status);

    bool matched = false;
    for (const LockedObjectDependencyItemButtonViewTuple& look : buttonViewsList) {
        // At most one look is shown, the first in list order whose flag is set; the others are
        // switched off, which also clears the look of an earlier Init on a reused row.
        const bool shows = !matched && look.AvailabilityParams != AvailabilityParams::NoExtraParams &&
                           HasFlag(availabilityParams, look.AvailabilityParams);
        look.View->SetActive(shows);
        if (shows && look.AvailabilityParams == AvailabilityParams::IsConsumable && look.ButtonText && stock) {
            // This is the same amount that AddConsumableItemFromAds adds, so the promise on the
            // button and the refill must keep using one field.
            look.ButtonText->SetText(fmt::format("GET {0} NOW", stock->ObjectLibraryData->ExternalRestorationAmount));
        }
        matched = matched || shows;
    }
    // Without a matching look the button would be blank, so it is hidden altogether.
    viewAdsButton->GetNode().SetActive(matched);
}

void LockedObjectsDependenciesPopup::Construct(Container& container) {
    // The services taken with TryResolve may be absent, and the methods that use them return early
    // in that case. Those taken with Resolve are used without a check.
    _objectLockService = container.TryResolve<ObjectLockService>();
    _adsService = container.TryResolve<AdsService>();
    _objectAvailabilityService = &container.Resolve<ObjectAvailabilityService>();
    _consumableObjectsManager = &container.Resolve<ConsumableObjectsManager>();
    _dailyRewardService = &container.Resolve<IDailyRewardService>();
    _rewardScroller = container.TryResolve<RewardScroller>();
}

void LockedObjectsDependenciesPopup::Awake() {
    _closeButton->OnClick.Subscribe(this, [this] { HideAsync(); });
}

void LockedObjectsDependenciesPopup::Start() {
    HideAsync();
}

void LockedObjectsDependenciesPopup::OnDestroy() {
    if (_closeButton) {
        _closeButton->OnClick.Unsubscribe(*this);
    }
}

Task<> LockedObjectsDependenciesPopup::ShowAsync(ShowParamsPtr /*showParams*/) {
    GetNode().SetActive(true);
    co_return;
}

// The callback is kept after the call, so it runs on every pass through here, whether from the
// close button, Start or OnItemUnlocked, until Init replaces it.
Task<> LockedObjectsDependenciesPopup::HideAsync() {
    GetNode().SetActive(false);
    if (_onCloseButtonClickCallback) {
        _onCloseButtonClickCallback();
    }
    co_return;
}

// Starts a new list: null entries are skipped and repeats are counted. For the objects a, b, a the
// result is a with a target of 2 and b with 1, in the order of first appearance, which is also the
// order in which the rows are created.
void LockedObjectsDependenciesPopup::Init(const std::vector<std::shared_ptr<ObjectData>>& referencesList,
                                          std::string_view titleText, std::string_view subtitleText,
                                          std::function<void()> onCloseButtonClickCallback) {
    titleTmp->SetText(titleText);
    subtitleTmp->SetText(subtitleText);
    _referencesDict.clear();
    for (const auto& object : referencesList) {
        if (!object) {
            continue;
        }
        const auto found =
            std::ranges::find(_referencesDict, object->Id, &decltype(_referencesDict)::value_type::first);
        if (found != _referencesDict.end()) {
            ++found->second.TargetAmount;
        } else {
            _referencesDict.emplace_back(object->Id, LockedObjectReferenceData(object, 1));
        }
    }
    _onCloseButtonClickCallback = std::move(onCloseButtonClickCallback);
    // Rows of the previous list are destroyed rather than reused, since their ids may not occur in
    // the new one. The map must be empty before UpdateItems, which would otherwise take its
    // entries for current rows.
    for (const auto& [id, row] : _lockedDependencyItemsDict) {
        if (row) {
            row->GetNode().Destroy();
        }
    }
    _lockedDependencyItemsDict.clear();
    UpdateItems();
}

// Can be called repeatedly: it brings the rows in line with the present availability and leaves
// the required amounts untouched.
void LockedObjectsDependenciesPopup::UpdateItems() {
    for (const auto& [id, reference] : _referencesDict) {
        const AvailabilityParams status =
            _objectAvailabilityService->GetObjectAvailabilityStatus(reference.ObjectData.get());
        bool satisfied = status == AvailabilityParams::NoExtraParams;
        // The comparison is for equality, so stock counts only when being consumable is the sole
        // flag; with a lock flag beside it the row stays whatever the stock. For a target of 3, a
        // stock of 2 keeps the row and a stock of 3 removes it.
        if (status == AvailabilityParams::IsConsumable) {
            const ConsumableObjectData* stock = _consumableObjectsManager->GetConsumableObjectData(id);
            satisfied = stock && stock->CurrentAmount >= reference.TargetAmount;
        }
        const auto shown = _lockedDependencyItemsDict.find(id);
        if (satisfied) {
            if (shown != _lockedDependencyItemsDict.end()) {
                if (shown->second) {
                    shown->second->GetNode().Destroy();
                }
                // The entry has to go together with its row, because OnItemUnlocked reads an empty
                // map as "nothing left to unlock".
                _lockedDependencyItemsDict.erase(shown);
            }
            continue;
        }
        // An entry whose row has been destroyed elsewhere yields null here, and a new row then
        // takes its place under the same id.
        LockedObjectDependencyItem* row = shown != _lockedDependencyItemsDict.end() ? shown->second.Get() : nullptr;
        if (!row) {
            row = &Instantiate(_itemPrefab, *_spawnParent).RequireComponent<LockedObjectDependencyItem>();
            _lockedDependencyItemsDict[id] = *row;
        }
        // The tests follow the same precedence as the status text in the row's Init, so that the
        // button does what the row announces. For other statuses the action stays empty, and the
        // row's click handler then does nothing.
        std::function<void(const LockedObjectReferenceData&)> action;
        if (HasFlag(status, AvailabilityParams::BlockedByRewardedAds)) {
            action = [this](const LockedObjectReferenceData& data) { UnlockItemRewardedAdItem(data); };
        } else if (HasFlag(status, AvailabilityParams::BlockedByIsDailyReward)) {
            action = [this](const LockedObjectReferenceData& data) { ShowDailyRewards(data); };
        } else if (HasFlag(status, AvailabilityParams::IsConsumable)) {
            action = [this](const LockedObjectReferenceData& data) { AddConsumableItemFromAds(data); };
        }
        row->Init(*_consumableObjectsManager, reference, status, std::move(action));
    }
}

void LockedObjectsDependenciesPopup::UnlockItemRewardedAdItem(const LockedObjectReferenceData& data) {
    if (!_objectLockService) {
        return;
    }
    // The unlock may finish after the popup is gone. The Ref then tests as false, where a captured
    // raw pointer would dangle.
    const Ref<LockedObjectsDependenciesPopup> self(this);
    _objectLockService->UnlockItemPackWithAds(std::make_shared<UnlockObjectParamsData>(data.ObjectData,
                                                                                       [self] {
                                                                                           if (self) {
                                                                                               self->OnItemUnlocked();
                                                                                           }
                                                                                       }),
                                              ItemLockType::RewardedVideoLock);
}

// The calendar reports no result to the popup, so the rows are checked when its window closes,
// whether or not a day was collected.
void LockedObjectsDependenciesPopup::ShowDailyRewards(const LockedObjectReferenceData& data) {
    if (!_rewardScroller) {
        return;
    }
    _rewardScroller->OpenAt(_dailyRewardService->GetOpeningIndex(data.ObjectData->Id));
    _rewardScroller->OnClose.Subscribe(this, &LockedObjectsDependenciesPopup::OnRewardScrollerClosed);
}

void LockedObjectsDependenciesPopup::OnRewardScrollerClosed() {
    if (_rewardScroller) {
        // The subscription serves one opening only; left in place, it would run the popup's update
        // whenever the calendar is closed later on.
        _rewardScroller->OnClose.Unsubscribe(*this, &LockedObjectsDependenciesPopup::OnRewardScrollerClosed);
    }
    OnItemUnlocked();
}

void LockedObjectsDependenciesPopup::AddConsumableItemFromAds(const LockedObjectReferenceData& data) {
    if (!_adsService) {
        return;
    }
    const Ref<LockedObjectsDependenciesPopup> self(this);
    // The id is copied because the ad ends later, when the record behind `data` may no longer
    // exist.
    const std::string id = data.ObjectData->Id;
    // The empty placement is what the analytics of this popup have always received.
    _adsService->ShowRewardAdCallback(
        [self, id] {
            if (!self) {
                return;
            }
            if (const ConsumableObjectData* stock = self->_consumableObjectsManager->GetConsumableObjectData(id)) {
                self->_consumableObjectsManager->AddObjectAmount(
                    id, stock->ObjectLibraryData->ExternalRestorationAmount, false, true, Placement);
            }
            // Runs even when no stock record was found, so the rows still reflect the current
            // state.
            self->OnItemUnlocked();
        },
        "");
}

void LockedObjectsDependenciesPopup::OnItemUnlocked() {
    UpdateItems();
    if (_lockedDependencyItemsDict.empty()) {
        HideAsync();
    }
}

// The list and the subtitle are taken by value because the coroutine suspends while the window
// opens; references to the caller's objects could dangle by then.
Task<> ShowLockedDependencies(Owner, OnSceneWindowsController* windows,
                              std::vector<std::shared_ptr<ObjectData>> objects, std::string subtitle) {
    if (!windows) {
        co_return;
    }
    const Ref<IScreenWindow> window = co_await windows->ShowWindowAsync(WindowTypeEnum::AdsLockedDependencies);
    // A missing window or one of another type ends the task quietly. The popup is filled only
    // after it has been shown, since the window does not exist for this code before the wait is
    // over.
    if (auto* popup = window ? dynamic_cast<LockedObjectsDependenciesPopup*>(window.Get()) : nullptr) {
        popup->Init(objects, "OOPS!", subtitle);
    }
}

}  // namespace plonx
