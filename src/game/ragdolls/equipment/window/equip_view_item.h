#pragma once

#include <string_view>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AdsSpecialOfferService;
class IDailyRewardService;
class ObjectAvailabilityService;
class ObjectLockService;
class OnSceneWindowsController;
class RewardScroller;
class Synchropanel;
class UiViewItemAdsBlocker;
class UiConsumableObjectListView;
class ConsumableObjectsManager;
class AdsService;
class ObjectData;

/// Shows a weapon, a garment or an outfit in a cell, and shrinks that cell away or grows it back.
class EquipViewItem final : public UIElement {
public:
    static constexpr Vec2 CellSize{150, 150};

    Ref<UiImage> Image;
    Ref<UiText> TitleName;
    /// The lock over the cell: a locked entry cannot be tapped.
    Ref<UiViewItemAdsBlocker> _adsBlocker;
    /// The uses left of a limited item; hidden while it is locked.
    Ref<UiConsumableObjectListView> ConsumableObjectView;

    void UpdateSpriteAndName(SpritePtr picture, std::string_view name) const;
    /// With `force`, at once. The uses go with the cell.
    void HideButton(bool force);
    /// With `reappearance` it grows from nothing, whatever its size was.
    void ShowButton(bool reappearance);

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnComponentEnable() override;
    void OnDataContextChanged() override;
    void OnLockStatusChanged(bool locked);
    /// An item of one object, or of several for an outfit.
    void BindUses(std::vector<std::shared_ptr<ObjectData>> objects, bool isOutfit);
    /// Keeps the buttons of the lock and of the uses beside the cell, which moves with its list.
    Routine FollowCell();
    void StartFollowingCell();

    UiRect& Cell() const;

    Ref<Synchropanel> _synchropanel;
    bool _isBound = false;
    bool _isLocked = false;
    /// Shrunk away by the window, as a worn item is in the list of its group.
    bool _isShrunk = false;

    const IDailyRewardService* _dailyRewardService = nullptr;
    Ref<RewardScroller> _rewardScroller;
    ObjectLockService* _objectLockService = nullptr;
    const ObjectAvailabilityService* _objectAvailabilityService = nullptr;
    AdsSpecialOfferService* _specialOfferService = nullptr;
    Ref<OnSceneWindowsController> _onSceneWindowsController;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
    AdsService* _adsService = nullptr;
};

}  // namespace plonx
