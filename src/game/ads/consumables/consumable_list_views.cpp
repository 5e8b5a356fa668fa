/*
 * Shows on a list item how many uses of a consumable are left and how far the next one has been
 * restored, with a button for getting more. A strategy reduces the manager's data to one amount, a
 * full-or-not answer and a restore fraction, for a single object or for a set that uses several at
 * once. The view reads the strategy when it becomes active and again on the manager's tick and
 * amount events. Being full or not decides whether the timer is visible and whether the reward
 * button exists. `Init` has to come first, because an active view dereferences its strategy.
 */
#include "game/ads/consumables/consumable_list_views.h"

#include <algorithm>

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"
#include "game/ads/service/ads_service.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {
namespace {

// Two separate labels: this one goes with the request for the advertisement, the next with the
// amount added afterwards.
constexpr const char* RewardPlacement = "rv_getmoreconsumables";
constexpr std::string_view ListPlacement = "Consumable Object List Ads Button";
// The first amount no longer written out: 99 appears as 99, while 100 appears as 99+ in the other
// colour.
constexpr int MostShown = 100;

}  // namespace

SingleObjectConsumableListViewStrategy::SingleObjectConsumableListViewStrategy(
    std::shared_ptr<ObjectData> targetData, bool showRewardButtons, ConsumableObjectsManager& consumableObjectsManager,
    AdsService* adsService)
    : _targetData(std::move(targetData)),
      _showRewardButtons(showRewardButtons),
      _consumableObjectsManager(consumableObjectsManager),
      _adsService(adsService) {}

const ConsumableObjectData* SingleObjectConsumableListViewStrategy::Data() const {
    // Null both for a missing target and for an object the manager has no entry for. The callers
    // turn that into an amount of 0, "not full", or a press that does nothing.
    return _targetData ? _consumableObjectsManager.GetConsumableObjectData(_targetData->Id) : nullptr;
}

int SingleObjectConsumableListViewStrategy::GetCurrentAmount() const {
    const ConsumableObjectData* data = Data();
    return data ? data->CurrentAmount : 0;
}

bool SingleObjectConsumableListViewStrategy::IsMaxAmount() const {
    const ConsumableObjectData* data = Data();
    // Amounts above the limit count as full too.
    return data && data->CurrentAmount >= data->ObjectLibraryData->AutoRestoreMaxAmount;
}

float SingleObjectConsumableListViewStrategy::GetRestorePercentage() const {
    return _targetData ? _consumableObjectsManager.GetConsumableObjectRestorePercentage(_targetData->Id) : 0;
}

void SingleObjectConsumableListViewStrategy::OnRewardButtonClick() {
    const ConsumableObjectData* data = Data();
    if (!data || !_adsService) {
        return;
    }
    // The amount and the id are copied here so that the callback needs neither the data pointer
    // nor this strategy, either of which may be gone when the advertisement ends.
    const int amount = data->ObjectLibraryData->ExternalRestorationAmount;
    const std::string id = data->ObjectId;
    ConsumableObjectsManager* manager = &_consumableObjectsManager;
    const Ref<ConsumableObjectsManager> alive(manager);
    _adsService->ShowRewardAdCallback(
        [alive, id, amount] {
            // The manager itself may be gone by then, in which case the reward is dropped.
            if (alive) {
                alive->AddObjectAmount(id, amount, false, true, ListPlacement);
            }
        },
        RewardPlacement);
}

MultipleObjectsConsumableListViewStrategy::MultipleObjectsConsumableListViewStrategy(
    std::vector<std::shared_ptr<ObjectData>> objectDataList, bool showRewardButtons,
    ConsumableObjectsManager& consumableObjectsManager, AdsService* /*adsService*/,
    OnSceneWindowsController* onSceneWindowsController, std::string errorMessage)
    : _showRewardButtons(showRewardButtons),
      _objectDataList(std::move(objectDataList)),
      _consumableObjectsManager(consumableObjectsManager),
      _onSceneWindowsController(onSceneWindowsController),
      _errorMessage(std::move(errorMessage)) {
    // Counts how often each id occurs, which is how many uses one set takes. For the objects A, B,
    // A this gives A 2 and B 1.
    for (const auto& object : _objectDataList) {
        if (!object) {
            continue;
        }
        const auto found = std::ranges::find(_objectsAmountDictionary, object->Id, &std::pair<std::string, int>::first);
        if (found == _objectsAmountDictionary.end()) {
            _objectsAmountDictionary.emplace_back(object->Id, 1);
        } else {
            ++found->second;
        }
    }
    // Writes the counts out in the order of `_objectDataList`, so that one index serves both
    // lists: A, B, A becomes 2, 1, 2. A null entry gets 1, which keeps the lists aligned and every
    // divisor above zero.
    for (const auto& object : _objectDataList) {
        const auto found =
            object ? std::ranges::find(_objectsAmountDictionary, object->Id, &std::pair<std::string, int>::first)
                   : _objectsAmountDictionary.end();
        _neededAmounts.push_back(found == _objectsAmountDictionary.end() ? 1 : found->second);
    }
}

// Finds the object that limits the whole set, the one that allows the fewest complete sets. With 7
// of A at 2 per set and 2 of B at 1 per set, A allows 3 sets and B allows 2, so B is returned.
// Objects without consumable data are skipped, and if none has any, `ObjectData` stays null.
MultipleObjectsConsumableListViewStrategy::ConsumableDataAmountTuple
MultipleObjectsConsumableListViewStrategy::GetTargetConsumableObjectData() const {
    ConsumableDataAmountTuple target;
    int fewestSets = 0;
    for (std::size_t index = 0; index < _objectDataList.size(); ++index) {
        const std::shared_ptr<ObjectData>& object = _objectDataList[index];
        const ConsumableObjectData* data =
            object ? _consumableObjectsManager.GetConsumableObjectData(object->Id) : nullptr;
        if (!data) {
            continue;
        }
        const int needed = _neededAmounts[index];
        const int sets = data->CurrentAmount / needed;
        // The first candidate is taken unconditionally, since `fewestSets` starts at 0 and no
        // amount of sets would be below it. On a tie the earlier object stays.
        if (!target.ObjectData || sets < fewestSets) {
            target = {data, needed};
            fewestSets = sets;
        }
    }
    return target;
}

int MultipleObjectsConsumableListViewStrategy::GetCurrentAmount() const {
    const ConsumableDataAmountTuple target = GetTargetConsumableObjectData();
    // Whole sets only: 7 uses at 2 per set show as 3.
    return target.ObjectData ? target.ObjectData->CurrentAmount / target.NeededAmount : 0;
}

bool MultipleObjectsConsumableListViewStrategy::IsMaxAmount() const {
    const ConsumableDataAmountTuple target = GetTargetConsumableObjectData();
    // Compares the limiting object's own amount, not the number of sets.
    return target.ObjectData && target.ObjectData->CurrentAmount >= target.ObjectData->ObjectLibraryData->MaxAmount;
}

float MultipleObjectsConsumableListViewStrategy::GetRestorePercentage() const {
    const ConsumableDataAmountTuple target = GetTargetConsumableObjectData();
    // The manager's fraction is for one use, so it is spread over the uses a set needs: 0.5 with 2
    // needed becomes 0.25.
    return target.ObjectData
               ? _consumableObjectsManager.GetConsumableObjectRestorePercentage(target.ObjectData->ObjectId) /
                     static_cast<float>(target.NeededAmount)
               : 0;
}

void MultipleObjectsConsumableListViewStrategy::OnRewardButtonClick() {
    // The group's button requests no advertisement itself; it opens the popup with the objects of
    // the set.
    ShowLockedDependencies(Owner(&_owner), _onSceneWindowsController, _objectDataList, _errorMessage);
}

void UiConsumableObjectListView::Init(std::shared_ptr<IConsumableListViewStrategy> currentStrategy,
                                      ConsumableObjectsManager& consumableObjectsManager, UiRect* buttonsSpawnParent,
                                      ListViewItem* listViewItem) {
    // Comes before the members change, because it needs the manager that the old subscriptions
    // were made on.
    Unsubscribe();
    _currentStrategy = std::move(currentStrategy);
    _consumableObjectsManager = &consumableObjectsManager;
    _buttonsSpawnParent = buttonsSpawnParent;
    _listViewItem = listViewItem;
    DestroyRewardButton();
    const bool consumable = _currentStrategy && _currentStrategy->IsConsumable();
    // Needs the strategy, the spawn parent and the list item already set: activation reads the
    // amounts at once and may spawn the reward button.
    ChangeIsActiveState(consumable);
    if (!consumable) {
        return;
    }
    consumableObjectsManager.OnTimerTick.Subscribe(this, &UiConsumableObjectListView::UpdateTimer);
    consumableObjectsManager.OnObjectAmountChanged.Subscribe(this, &UiConsumableObjectListView::OnAmountChanged);
    // Marks that subscriptions exist, not merely that `Init` ran; for an item that is not
    // consumable it stays false and `Unsubscribe` has nothing to undo.
    _wasInitialized = true;
}

void UiConsumableObjectListView::Unsubscribe() {
    if (_wasInitialized && _consumableObjectsManager) {
        const Ref<ConsumableObjectsManager> manager(_consumableObjectsManager);
        if (manager) {
            manager->OnTimerTick.Unsubscribe(*this);
            manager->OnObjectAmountChanged.Unsubscribe(*this);
        }
    }
    _wasInitialized = false;
}

void UiConsumableObjectListView::OnDestroy() {
    DestroyRewardButton();
    Unsubscribe();
}

void UiConsumableObjectListView::ChangeIsHiddenState(bool isHidden) {
    _isHidden = isHidden;
    // Applies the unchanged active state again, so that hiding never alters it. An active view
    // also rereads its amounts here.
    ChangeIsActiveState(_isActive);
}

void UiConsumableObjectListView::ChangeIsActiveState(bool state) {
    _isActive = state;
    GetNode().SetActive(_isActive && !_isHidden);
    // The button is a child of `_buttonsSpawnParent`, so it has to be switched separately from
    // this view's node.
    if (_cachedRewardButton) {
        _cachedRewardButton->GetNode().SetActive(!_isHidden);
    }
    if (_isActive) {
        UpdateAmountText(_currentStrategy->GetCurrentAmount());
        // Must precede `UpdateTimer`, which relies on the `_isMaxObjectAmount` set here.
        CheckIsMaxAmount();
        UpdateTimer();
    }
}

void UiConsumableObjectListView::UpdateAmountText(int value) {
    if (value < MostShown) {
        currentAmountText->SetText(fmt::format("{}", value));
        currentAmountText->Color = DefaultTextColor;
    } else {
        currentAmountText->SetText("99+");
        currentAmountText->Color = ExceedingTextColor;
    }
}

void UiConsumableObjectListView::CheckIsMaxAmount() {
    _isMaxObjectAmount = _currentStrategy->IsMaxAmount();
    timerImage->GetNode().SetActive(!_isMaxObjectAmount);
    if (_isMaxObjectAmount) {
        DestroyRewardButton();
    } else {
        TrySpawnRewardButton();
    }
}

void UiConsumableObjectListView::UpdateTimer() {
    if (_isActive && !_isMaxObjectAmount) {
        // The fill runs backwards: at 0.25 restored the image is 0.75 full, and it empties as the
        // next use comes closer.
        timerImage->FillAmount = 1 - _currentStrategy->GetRestorePercentage();
    }
}

void UiConsumableObjectListView::UpdateAmount() {
    // An inactive view can skip the change, because activation reads the amount afresh.
    if (_isActive) {
        UpdateAmountText(_currentStrategy->GetCurrentAmount());
        CheckIsMaxAmount();
    }
}

void UiConsumableObjectListView::TrySpawnRewardButton() {
    // This runs at each check below the maximum, so a button that already exists is kept and no
    // second one is spawned.
    if (_cachedRewardButton || !_buttonsSpawnParent || !_currentStrategy->ShowRewardButtons() || !_rewardButtonPrefab) {
        return;
    }
    auto& button = Instantiate(_rewardButtonPrefab, _buttonsSpawnParent->GetNode()).RequireComponent<UiButton>();
    _cachedRewardButton = button;
    // Held weakly, so the button does not prolong the strategy's life; once the strategy is gone,
    // a press does nothing.
    const std::weak_ptr<IConsumableListViewStrategy> strategy = _currentStrategy;
    button.OnClick.Subscribe(this, [strategy] {
        if (const auto alive = strategy.lock()) {
            alive->OnRewardButtonClick();
        }
    });
    button.GetNode().SetActive(!_isHidden);
    // The position the button has from its prefab is passed on as its offset from the item.
    PlaceRewardButton(UiRect::Of(button.GetNode()).AnchoredPosition());
}

Routine UiConsumableObjectListView::PlaceRewardButton(Vec2 offset) {
    // The item's position is read a frame later, to give its list time for layout. Meanwhile the
    // button may have been destroyed, for instance because the amount reached its maximum, hence
    // the test that follows.
    co_await NextFrame();
    if (!_cachedRewardButton || !_listViewItem) {
        co_return;
    }
    UiRect& button = UiRect::Of(_cachedRewardButton->GetNode());
    const UiRect& item = UiRect::Of(_listViewItem->GetNode());
    button.SetAnchors(item.AnchorMin(), item.AnchorMax());
    button.SetPivot(item.Pivot());
    button.SetAnchoredPosition(item.AnchoredPosition() + offset);
}

void UiConsumableObjectListView::ForceUpdateButtonPosition(const UiRect& targetRect) {
    if (!_cachedRewardButton) {
        return;
    }
    // Takes over the rectangle's position as it is, without the offset that `PlaceRewardButton`
    // adds.
    UiRect& button = UiRect::Of(_cachedRewardButton->GetNode());
    button.SetAnchors(targetRect.AnchorMin(), targetRect.AnchorMax());
    button.SetPivot(targetRect.Pivot());
    button.SetAnchoredPosition(targetRect.AnchoredPosition());
}

void UiConsumableObjectListView::DestroyRewardButton() {
    if (_cachedRewardButton) {
        _cachedRewardButton->GetNode().Destroy();
    }
    // Emptied at once, so that `TrySpawnRewardButton` may create a new button when the amount
    // falls below the maximum again.
    _cachedRewardButton = {};
}

}  // namespace plonx
