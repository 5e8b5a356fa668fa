/*
 * Shows the remaining stock of one object with a countdown to its next refill, and grants more
 * after a rewarded advertisement. Init chooses the object and ShowAsync then fills the texts, so
 * Init has to come first. While the popup is active, the manager's tick and amount events keep the
 * texts current. The advertisement's callback adds to the stock through the manager and closes the
 * popup.
 */
#include "game/ads/consumables/not_enough_items_popup.h"

#include <chrono>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/service/ads_service.h"
#include "game/common/utilities/format_extensions.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/object_controller.h"

namespace plonx {
namespace {

constexpr std::string_view Placement = "Not Enough Items Popup";
constexpr const char* RewardPlacement = "rv_getmoreconsumables";

}  // namespace

void NotEnoughItemsPopup::Construct(Container& container) {
    // The manager is required, since Awake uses it without a test; the advertisement service is
    // optional, and without it the button does nothing.
    _consumableObjectsManager = &container.Resolve<ConsumableObjectsManager>();
    _adsService = container.TryResolve<AdsService>();
}

void NotEnoughItemsPopup::Awake() {
    getMoreButton->OnClick.Subscribe(this, &NotEnoughItemsPopup::OnGetMoreButtonClick);
    closeButton->OnClick.Subscribe(this, [this] { HideAsync(); });
    // Both handlers test _isActive, so a tick that arrives while the popup is hidden leaves its
    // texts alone.
    _consumableObjectsManager->OnTimerTick.Subscribe(this, &NotEnoughItemsPopup::OnConsumableTimerTick);
    _consumableObjectsManager->OnObjectAmountChanged.Subscribe(this,
                                                               &NotEnoughItemsPopup::OnConsumableObjectAmountChanged);
}

void NotEnoughItemsPopup::Start() {
    HideAsync();
}

void NotEnoughItemsPopup::OnDestroy() {
    for (const Ref<UiButton>& button : {getMoreButton, closeButton}) {
        if (button) {
            button->OnClick.Unsubscribe(*this);
        }
    }
}

void NotEnoughItemsPopup::Init(std::shared_ptr<ObjectData> objectData) {
    _targetObjectData = std::move(objectData);
    // Sets only the picture; the texts wait for ShowAsync, a tick or an amount change.
    itemImage->Sprite = _targetObjectData ? _targetObjectData->Image : nullptr;
}

const ConsumableObjectData* NotEnoughItemsPopup::TargetStock() const {
    // Looked up afresh on each call; null without a target or when the target is not a consumable.
    return _targetObjectData ? _consumableObjectsManager->GetConsumableObjectData(_targetObjectData->Id) : nullptr;
}

Task<> NotEnoughItemsPopup::ShowAsync(ShowParamsPtr /*showParams*/) {
    GetNode().SetActive(true);
    // Must be set before the two handlers are called below, because they return early while it is
    // false.
    _isActive = true;
    if (const ConsumableObjectData* stock = TargetStock()) {
        OnConsumableTimerTick();
        OnConsumableObjectAmountChanged(const_cast<ConsumableObjectData&>(*stock));
        getButtonText->SetText(fmt::format("Get {0} now", stock->ObjectLibraryData->ExternalRestorationAmount));
    }
    co_return;
}

Task<> NotEnoughItemsPopup::HideAsync() {
    GetNode().SetActive(false);
    _isActive = false;
    co_return;
}

void NotEnoughItemsPopup::OnConsumableObjectAmountChanged(ConsumableObjectData& data) {
    // The manager fires this event for every consumable, so changes to other objects are filtered
    // out by id.
    if (!_isActive || !_targetObjectData || data.ObjectId != _targetObjectData->Id) {
        return;
    }
    // The second number is the limit of the automatic refill, not of the stock, so after grants
    // the text may read "4/3".
    currentAmountText->SetText(
        fmt::format("{0}/{1}", data.CurrentAmount, data.ObjectLibraryData->AutoRestoreMaxAmount));
}

void NotEnoughItemsPopup::OnConsumableTimerTick() {
    const ConsumableObjectData* stock = _isActive ? TargetStock() : nullptr;
    if (!stock) {
        return;
    }
    const double left = _consumableObjectsManager->GetConsumableObjectRestoreTimeSecs(stock->ObjectId);
    timerText->SetText(fmt::format("{} to get +{}",
                                   FormatExtensions::ToShortRewardTimer(std::chrono::duration<double>(left)),
                                   stock->ObjectLibraryData->AutoRestorationAmount));
}

void NotEnoughItemsPopup::OnGetMoreButtonClick() {
    if (!_adsService) {
        return;
    }
    // The callback can arrive after the popup is gone, so it holds a Ref that can be tested rather
    // than a bare this.
    const Ref<NotEnoughItemsPopup> self(this);
    _adsService->ShowRewardAdCallback(
        [self] {
            if (self) {
                self->OnAdsShownCallback();
            }
        },
        RewardPlacement);
}

void NotEnoughItemsPopup::OnAdsShownCallback() {
    if (const ConsumableObjectData* stock = TargetStock()) {
        // Without the upper clamp a reward still counts on a full stock: 3 plus 1 gives 4 even
        // with a MaxAmount of 3. It is saved at once, and the change event updates the amount text
        // before the popup hides.
        _consumableObjectsManager->AddObjectAmount(stock->ObjectId, stock->ObjectLibraryData->ExternalRestorationAmount,
                                                   false, true, Placement);
    }
    HideAsync();
}

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended.
Task<> ShowNotEnoughItems(Ref<OnSceneWindowsController> windows, std::shared_ptr<ObjectData> object) {
    if (!windows) {
        co_return;
    }
    const Ref<IScreenWindow> window = co_await windows->ShowWindowAsync(WindowTypeEnum::NotEnoughItemsPopup);
    // A missing window, or one of another type, ends the call without effect.
    if (auto* popup = window ? dynamic_cast<NotEnoughItemsPopup*>(window.Get()) : nullptr) {
        popup->Init(std::move(object));
        // Shown again, so that its texts are the new object's.
        co_await popup->ShowAsync();
    }
}

void ShowNotEnoughItems(Container& container, const ObjectController& object) {
    // TryResolve may find no window host, which the coroutine above answers by doing nothing.
    ShowNotEnoughItems(Ref<OnSceneWindowsController>(container.TryResolve<OnSceneWindowsController>()),
                       std::dynamic_pointer_cast<ObjectData>(object.CurrentInitializationModel()));
}

}  // namespace plonx
