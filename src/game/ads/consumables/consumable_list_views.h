#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class AdsService;
class ConsumableObjectsManager;
struct ConsumableObjectData;
class ListViewItem;
class ObjectData;
class OnSceneWindowsController;

/// What the uses badge of a list item shows and what its button does.
class IConsumableListViewStrategy {
public:
    virtual ~IConsumableListViewStrategy() = default;

    virtual bool ShowRewardButtons() const = 0;
    virtual void OnRewardButtonClick() = 0;
    virtual int GetCurrentAmount() const = 0;
    virtual bool IsMaxAmount() const = 0;
    virtual bool IsConsumable() const = 0;
    virtual float GetRestorePercentage() const = 0;
};

/// The uses of one object; its button earns more by a rewarded advertisement.
class SingleObjectConsumableListViewStrategy final : public IConsumableListViewStrategy {
public:
    SingleObjectConsumableListViewStrategy(std::shared_ptr<ObjectData> targetData, bool showRewardButtons,
                                           ConsumableObjectsManager& consumableObjectsManager, AdsService* adsService);

    bool ShowRewardButtons() const override { return _showRewardButtons; }
    void OnRewardButtonClick() override;
    int GetCurrentAmount() const override;
    /// At the limit of time's refill, though grants may still add.
    bool IsMaxAmount() const override;
    bool IsConsumable() const override { return Data() != nullptr; }
    float GetRestorePercentage() const override;

private:
    const ConsumableObjectData* Data() const;

    std::shared_ptr<ObjectData> _targetData;
    bool _showRewardButtons = false;
    ConsumableObjectsManager& _consumableObjectsManager;
    AdsService* _adsService = nullptr;
};

/// The whole uses of an item of several objects: the sets that its scarcest limited part still allows. Its button
/// lists what the item lacks.
class MultipleObjectsConsumableListViewStrategy final : public IConsumableListViewStrategy {
public:
    struct ConsumableDataAmountTuple {
        const ConsumableObjectData* ObjectData = nullptr;
        int NeededAmount = 1;
    };

    MultipleObjectsConsumableListViewStrategy(std::vector<std::shared_ptr<ObjectData>> objectDataList,
                                              bool showRewardButtons,
                                              ConsumableObjectsManager& consumableObjectsManager,
                                              AdsService* adsService,
                                              OnSceneWindowsController* onSceneWindowsController,
                                              std::string errorMessage);

    bool ShowRewardButtons() const override { return _showRewardButtons; }
    void OnRewardButtonClick() override;
    int GetCurrentAmount() const override;
    bool IsMaxAmount() const override;
    bool IsConsumable() const override { return GetTargetConsumableObjectData().ObjectData != nullptr; }
    float GetRestorePercentage() const override;

    /// The limited part that allows the fewest whole sets, the earliest on a tie; none without one.
    ConsumableDataAmountTuple GetTargetConsumableObjectData() const;

private:
    bool _showRewardButtons = false;
    std::vector<std::shared_ptr<ObjectData>> _objectDataList;
    std::vector<std::pair<std::string, int>> _objectsAmountDictionary;
    /// How often each entry's id occurs, beside the list, so that a question asks no table.
    std::vector<int> _neededAmounts;
    ConsumableObjectsManager& _consumableObjectsManager;
    OnSceneWindowsController* _onSceneWindowsController = nullptr;
    std::string _errorMessage;
    /// Owns the popup's task.
    Object _owner;
};

/// The uses badge of a list item: how many are left, a radial timer to the next, and a button for more.
class UiConsumableObjectListView final : public Component {
public:
    static constexpr Color DefaultTextColor{0, 0, 0, 1};
    static constexpr Color ExceedingTextColor{0, 1, 0, 1};

    Ref<UiText> currentAmountText;
    Ref<UiImage> timerImage;
    /// Has a `UiButton` on its root.
    TemplatePtr _rewardButtonPrefab;

    void Init(std::shared_ptr<IConsumableListViewStrategy> currentStrategy,
              ConsumableObjectsManager& consumableObjectsManager, UiRect* buttonsSpawnParent,
              ListViewItem* listViewItem);
    void Disable() { ChangeIsActiveState(false); }
    void ChangeIsHiddenState(bool isHidden);
    void ForceUpdateButtonPosition(const UiRect& targetRect);

    bool IsActive() const { return _isActive; }
    const Ref<UiButton>& RewardButton() const { return _cachedRewardButton; }

    /// Refreshes what a second or an amount change refreshes; public for the bench.
    void UpdateTimer();
    void UpdateAmount();

private:
    void OnDestroy() override;

    void ChangeIsActiveState(bool state);
    void UpdateAmountText(int value);
    void CheckIsMaxAmount();
    void TrySpawnRewardButton();
    void DestroyRewardButton();
    void Unsubscribe();
    Routine PlaceRewardButton(Vec2 offset);
    void OnAmountChanged(ConsumableObjectData&) { UpdateAmount(); }

    bool _isActive = false;
    bool _isHidden = false;
    bool _isMaxObjectAmount = false;
    bool _wasInitialized = false;
    Ref<UiRect> _buttonsSpawnParent;
    Ref<UiButton> _cachedRewardButton;
    Ref<ListViewItem> _listViewItem;
    std::shared_ptr<IConsumableListViewStrategy> _currentStrategy;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
};

}  // namespace plonx
