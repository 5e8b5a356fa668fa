#pragma once

#include "game/common/signals.h"
#include "game/hud/panels/base_tween_delta_animation.h"
#include "game/hud/panels/model_view.h"

namespace plonx {

class LibraryItemViewModel;
class ObjectData;
class AdsService;
class ConsumableObjectsManager;
class OnSceneWindowsController;
class SpritesChangerButtonManager;
class UiConsumableObjectListView;
class Synchropanel;
class UiViewItemAdsBlocker;

/// The content of an item's cell: its picture and name and, for an object with several looks, the picker of those.
/// The picker lies on the target of the `Synchropanel` above, where the list's mask does not cut it off.
class LibraryViewItem final : public PointerArea {
public:
    /// How much narrower a short cell is.
    static constexpr float BorderOffset = BaseTweenDeltaAnimation::FullWidth - BaseTweenDeltaAnimation::ShortWidth;
    /// The width of the canvas for which the picker is laid out.
    static constexpr float DefaultCanvasSize = 1920;
    static constexpr Vec2 SynchropanelStartPos{0, 0};
    static constexpr Vec2 SynchropanelShortPos{-BorderOffset, 0};

    /// The lock over the cell.
    Ref<UiViewItemAdsBlocker> _adsBlocker;
    Ref<UiImage> Image;
    /// Its parent is switched with it.
    Ref<UiText> Text;
    /// Has a `SpritesChangerButtonManager` on its root.
    TemplatePtr VariantPicker;
    /// The uses left of a limited object, or of the scarcest in a construction.
    Ref<UiConsumableObjectListView> ConsumableObjectView;

    BaseTweenDeltaAnimation LibraryAnimation;
    Sequence ShakeSequence;

    /// Tells the player that the item wants to be dragged, not tapped.
    void ShakeAnimation();
    void ShakeImage() { ShakeAnimation(); }
    /// Shows the cell in the library's present size.
    void OpenButton();

private:
    void Construct(Container& container) override;
    void OnDataContextChanged() override;
    void BindUses(const LibraryItemViewModel& viewModel);
    void OnDataContextPropertyChanged(BaseViewModel& sender, std::string_view propertyName) override;
    void OnDestroy() override;

    void HandleFullSizeChange(bool isFullSize) const;
    void Awake() override;
    void InitLock(const LibraryItemViewModel& viewModel);
    void OnLockStatusChanged(bool lockStatus);

    void CreateButtonBuilder(const LibraryItemViewModel& viewModel);
    void CreateBaseItemView();
    Task<> PlacePickerOverCell();
    void OnButtonBuilderClick();
    void OnAnotherButtonCLick(const ObjectMenuSignals::OnAnotherElementClick& signal);
    void OnCloseButtons();

    std::shared_ptr<ObjectData> _objectData;
    Ref<Synchropanel> _synchropanel;
    Ref<SpritesChangerButtonManager> _spritesChanger;
    /// The right end of the picker's row and its viewport, and their x and width beside a wide cell.
    Ref<UiRect> _border;
    Ref<UiRect> _scrollView;
    float _initialBorderPositionX = 0;
    float _initialScrollViewWidth = 0;
    ConsumableObjectsManager* _consumableObjectsManager = nullptr;
    AdsService* _adsService = nullptr;
    OnSceneWindowsController* _onSceneWindowsController = nullptr;
};

}  // namespace plonx
