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
class UiViewItemAdsBlocker;

/// Shows a weapon, a garment or an outfit in a cell, and shrinks that cell away or grows it back.
class EquipViewItem final : public UIElement {
public:
    static constexpr Vec2 CellSize{150, 150};

    Ref<UiImage> Image;
    Ref<UiText> TitleName;
    /// The lock over the cell: a locked entry cannot be tapped.
    Ref<UiViewItemAdsBlocker> _adsBlocker;

    void UpdateSpriteAndName(SpritePtr picture, std::string_view name) const;
    /// With `force`, at once.
    void HideButton(bool force) const;
    /// With `reappearance` it grows from nothing, whatever its size was.
    void ShowButton(bool reappearance) const;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnDataContextChanged() override;
    void OnLockStatusChanged(bool locked);
    /// Keeps the lock's buttons beside the cell, which moves with its list.
    Routine FollowCell();

    UiRect& Cell() const;

    const IDailyRewardService* _dailyRewardService = nullptr;
    Ref<RewardScroller> _rewardScroller;
    ObjectLockService* _objectLockService = nullptr;
    const ObjectAvailabilityService* _objectAvailabilityService = nullptr;
    AdsSpecialOfferService* _specialOfferService = nullptr;
    Ref<OnSceneWindowsController> _onSceneWindowsController;
};

}  // namespace plonx
