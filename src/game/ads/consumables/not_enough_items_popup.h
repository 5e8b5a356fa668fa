#pragma once

#include <memory>

#include "game/input_ui/windows/screen_window.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AdsService;
class ConsumableObjectsManager;
struct ConsumableObjectData;
class ObjectController;
class ObjectData;
class OnSceneWindowsController;

/// Tells that an object has no uses left, when the next comes, and offers more for a rewarded advertisement.
class NotEnoughItemsPopup final : public Component, public IScreenWindow {
public:
    Ref<UiImage> itemImage;
    Ref<UiText> timerText;
    Ref<UiText> currentAmountText;
    Ref<UiText> getButtonText;
    Ref<UiButton> getMoreButton;
    Ref<UiButton> closeButton;

    WindowTypeEnum WindowType() const override { return WindowTypeEnum::NotEnoughItemsPopup; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

    void Init(std::shared_ptr<ObjectData> objectData);

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnConsumableTimerTick();
    void OnConsumableObjectAmountChanged(ConsumableObjectData& data);
    void OnGetMoreButtonClick();
    void OnAdsShownCallback();
    const ConsumableObjectData* TargetStock() const;

    std::shared_ptr<ObjectData> _targetObjectData;
    bool _isActive = false;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
    AdsService* _adsService = nullptr;
};

/// Opens the location's popup for an object whose uses are spent, on that object. Nothing without a window host.
Task<> ShowNotEnoughItems(Ref<OnSceneWindowsController> windows, std::shared_ptr<ObjectData> object);
/// The same for the catalogue entry of a placed object that could not be copied or extended; an object read from a
/// save has no entry, and the popup keeps its last one.
void ShowNotEnoughItems(Container& container, const ObjectController& object);

}  // namespace plonx
