/*
 * Binds a cell of a list to a garment, a weapon or an outfit: its picture and title, the lock over
 * it and the counter of its uses. A new data context builds one strategy for the lock and one for
 * the uses, then starts a routine that keeps their buttons at the cell. The counter is hidden by
 * two independent causes, the lock and the shrinking, so both are kept as flags and combined in
 * OnLockStatusChanged.
 */
#include "game/ragdolls/equipment/window/equip_view_item.h"

#include "engine/injection/container.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/availability/object_availability_service.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/ads/service/ads_service.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/equipment/window/equipment_lists.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"

namespace plonx {
namespace {

constexpr float ResizeSeconds = 0.5f;

}  // namespace

void EquipViewItem::UpdateSpriteAndName(SpritePtr picture, std::string_view name) const {
    Image->Sprite = std::move(picture);
    TitleName->SetText(name);
}

void EquipViewItem::HideButton(bool force) {
    _isShrunk = true;
    if (ConsumableObjectView) {
        ConsumableObjectView->ChangeIsHiddenState(true);
    }
    // A resize still under way would go on changing the size against the new one.
    Tween::KillAll(Cell());
    if (force) {
        Cell().SetSizeDelta({});
    } else {
        TweenSizeDelta(Cell(), {}, ResizeSeconds);
    }
}

void EquipViewItem::ShowButton(bool reappearance) {
    Tween::KillAll(Cell());
    if (reappearance) {
        Cell().SetSizeDelta({});
    }
    TweenSizeDelta(Cell(), CellSize, ResizeSeconds);
    // Must be cleared before OnLockStatusChanged, which hides the uses as long as the cell counts
    // as shrunk. The blocker's own state is preferred; _isLocked is the last one heard, for a view
    // without a blocker.
    _isShrunk = false;
    OnLockStatusChanged(_adsBlocker ? _adsBlocker->IsEnabled() : _isLocked);
}

// Everything here is optional. BindUses checks for the consumables manager itself, and the other
// services are passed on to the strategies as they are.
void EquipViewItem::Construct(Container& container) {
    _dailyRewardService = container.TryResolve<IDailyRewardService>();
    _rewardScroller = container.TryResolve<RewardScroller>();
    _objectLockService = container.TryResolve<ObjectLockService>();
    _objectAvailabilityService = container.TryResolve<ObjectAvailabilityService>();
    _specialOfferService = container.TryResolve<AdsSpecialOfferService>();
    _onSceneWindowsController = container.TryResolve<OnSceneWindowsController>();
    _consumableObjectsManager = container.TryResolve<ConsumableObjectsManager>();
    _adsService = container.TryResolve<AdsService>();
}

// Takes the objects by value, as the outfit's strategy keeps the whole list. For a single item the
// list holds one entry, which may be null when the item has no object data.
void EquipViewItem::BindUses(std::vector<std::shared_ptr<ObjectData>> objects, bool isOutfit) {
    if (!ConsumableObjectView || !_consumableObjectsManager) {
        return;
    }
    std::shared_ptr<IConsumableListViewStrategy> strategy;
    if (isOutfit) {
        strategy = std::make_shared<MultipleObjectsConsumableListViewStrategy>(
            std::move(objects), true, *_consumableObjectsManager, _adsService, _onSceneWindowsController.Get(),
            "THIS SUIT CONTAINS ITEMS YOU CAN'T USE YET");
    } else {
        strategy = std::make_shared<SingleObjectConsumableListViewStrategy>(
            objects.empty() ? nullptr : objects.front(), true, *_consumableObjectsManager, _adsService);
    }
    // The panel is only there if the cell sits below a Synchropanel that has a target; otherwise
    // Init gets a null parent.
    UiRect* parent = _synchropanel && _synchropanel->target ? _synchropanel->target.Get() : nullptr;
    ConsumableObjectView->Init(strategy, *_consumableObjectsManager, parent,
                               GetNode().GetComponentInParent<ListViewItem>());
}

void EquipViewItem::Awake() {
    // Covers later changes of the lock. The state at binding time is read once in
    // OnDataContextChanged.
    if (_adsBlocker) {
        _adsBlocker->OnLockStatusChanged.Subscribe(this, &EquipViewItem::OnLockStatusChanged);
    }
}

void EquipViewItem::OnComponentEnable() {
    // A context that arrived while the node was inactive did not start the routine, so it is
    // started here. Before the first binding there is nothing to follow.
    if (_isBound) {
        StartFollowingCell();
    }
}

void EquipViewItem::OnDataContextChanged() {
    _synchropanel = GetNode().GetComponentInParent<Synchropanel>();
    const DataRef element = FirstElementOf(DataContext());
    BlockerStrategyPtr strategy;
    // Without object data there is nothing to lock, and the null strategy keeps the blocker from
    // being set up below.
    const auto single = [this](const std::shared_ptr<ObjectData>& object) -> BlockerStrategyPtr {
        if (!object) {
            return nullptr;
        }
        return std::make_shared<SingleObjectUiViewItemAdsBlockerStrategy>(object, true, _objectAvailabilityService,
                                                                          _specialOfferService, _objectLockService,
                                                                          _dailyRewardService, _rewardScroller);
    };
    if (const auto piece = element.As<BoneSpriteData>()) {
        UpdateSpriteAndName(piece->titleImage, piece->title);
        const auto object = piece->objectDataContainer ? piece->objectDataContainer->ObjectData : nullptr;
        strategy = single(object);
        BindUses({object}, false);
    } else if (const auto weapon = element.As<RagdollWeaponContainer>()) {
        UpdateSpriteAndName(weapon->TitleImage, weapon->Title);
        const auto object = weapon->SpawnableObjectData ? weapon->SpawnableObjectData->ObjectData : nullptr;
        strategy = single(object);
        BindUses({object}, false);
    } else if (const auto outfit = AsOutfit(element)) {
        // The title goes with the picture: an outfit without a full sprite changes neither.
        if (outfit->FullDressSprite) {
            UpdateSpriteAndName(outfit->FullDressSprite, outfit->Title);
        }
        std::vector<std::shared_ptr<ObjectData>> pieces;
        for (const BoneSpriteDataPtr& piece : outfit->BoneSpriteDatas) {
            // Garments without object data are left out, so an outfit of three with one such
            // garment is judged by two objects.
            if (piece && piece->objectDataContainer && piece->objectDataContainer->ObjectData) {
                pieces.push_back(piece->objectDataContainer->ObjectData);
            }
        }
        // Gets a copy of the list, so it has to come before the move into the lock's strategy,
        // which leaves the list empty.
        BindUses(pieces, true);
        strategy = std::make_shared<MultipleObjectsUiViewItemAdsBlockerStrategy>(
            std::move(pieces), true, _objectAvailabilityService, _onSceneWindowsController,
            "THIS SUIT CONTAINS ITEMS YOU CAN'T USE YET");
    }
    if (_adsBlocker && strategy) {
        _adsBlocker->Init(strategy, GetNode().GetComponentInParent<ListViewItem>(), _rewardScroller.Get(),
                          _synchropanel.Get(), _objectLockService);
        OnLockStatusChanged(_adsBlocker->IsEnabled());
    }
    _isBound = true;
    if (GetNode().IsActiveInHierarchy()) {
        StartFollowingCell();
    }
}

void EquipViewItem::StartFollowingCell() {
    // A second binding would otherwise leave two loops placing the same buttons.
    StopRoutines();
    FollowCell();
}

void EquipViewItem::OnLockStatusChanged(bool locked) {
    _isLocked = locked;
    SetEnabled(!locked);
    if (ConsumableObjectView) {
        // Unlocking a shrunk cell must not bring its uses back; ShowButton does that once the cell
        // grows.
        ConsumableObjectView->ChangeIsHiddenState(locked || _isShrunk);
    }
    if (auto* cell = GetNode().GetComponentInParent<ListViewItem>()) {
        cell->SetEnabled(!locked);
    }
}

Routine EquipViewItem::FollowCell() {
    co_await NextFrame();
    while (true) {
        // The parent is looked up each frame, so a view that is moved to another cell follows the
        // new one. The first placement comes a frame after the start.
        if (Node* parent = GetNode().Parent()) {
            const UiRect& cell = UiRect::Of(*parent);
            if (ConsumableObjectView) {
                ConsumableObjectView->ForceUpdateButtonPosition(cell);
            }
            if (_adsBlocker) {
                _adsBlocker->ForceUpdateButtonPosition(cell);
            }
        }
        co_await NextFrame();
    }
}

UiRect& EquipViewItem::Cell() const {
    // Needs a ListViewItem above this node, so HideButton and ShowButton are for views inside a
    // list. OnLockStatusChanged looks for the cell itself and does without one.
    return Ref(GetNode().GetComponentInParent<ListViewItem>())->RectTransform();
}

}  // namespace plonx
