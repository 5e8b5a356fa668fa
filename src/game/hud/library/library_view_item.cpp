/*
 * Fills a library cell from its item model and keeps it in step with the library's size and flip.
 * A new data context sets the picture and name, then builds the picker, the lock and the use
 * counter in that order, because the lock reads object data stored while the picker is made. Later
 * property changes reapply only size and mirroring. Both the first lock state and its later
 * changes go through one handler, which switches the area, the counter and the picker together.
 * Signals close a picker when the player clicks elsewhere.
 */
#include "game/hud/library/library_view_item.h"

#include <stdexcept>

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/ui_button.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/service/ads_service.h"
#include "game/common/the.h"
#include "game/hud/library/library_item_view_model.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/input_ui/lists/scroll_border.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/objects/variants/object_images_data.h"
#include "game/objects/variants/sprites_changer_button_manager.h"

namespace plonx {

namespace {

// The swings die down from 30 to 5 and end on 0. Seven steps of 0.08 s make 0.56 s in all.
constexpr float ShakeStops[] = {-30, 30, -15, 15, -5, 5, 0};
constexpr float ShakeStepSeconds = 0.08f;

}  // namespace

void LibraryViewItem::ShakeAnimation() {
    ShakeSequence = Sequence(this);
    for (const float x : ShakeStops) {
        ShakeSequence.Append(TweenLocalX(GetNode(), x, ShakeStepSeconds));
    }
}

void LibraryViewItem::OpenButton() {
    // Without an item model the cell is neither shown nor animated.
    if (const auto model = DataContextAs<LibraryItemViewModel>()) {
        SetVisible(true);
        LibraryAnimation.MainListAnimation(model->IsFullSize(), RectTransform());
    }
}

void LibraryViewItem::Construct(Container& container) {
    // These services are optional and may stay null. Without the consumables manager, BindUses
    // leaves the counter unbound.
    _consumableObjectsManager = container.TryResolve<ConsumableObjectsManager>();
    _adsService = container.TryResolve<AdsService>();
    _onSceneWindowsController = container.TryResolve<OnSceneWindowsController>();
}

void LibraryViewItem::BindUses(const LibraryItemViewModel& viewModel) {
    if (!ConsumableObjectView || !_consumableObjectsManager) {
        return;
    }
    const SpawnContainer& what = viewModel.SpawnContainer;
    std::shared_ptr<IConsumableListViewStrategy> strategy;
    // A construction is counted over its whole collection, a catalogue object by itself alone.
    if (what.IsConstruction()) {
        strategy = std::make_shared<MultipleObjectsConsumableListViewStrategy>(
            what.SpawnCollection(), false, *_consumableObjectsManager, _adsService, _onSceneWindowsController,
            "THIS MOD CONTAINS ITEMS YOU CAN'T USE YET");
    } else {
        strategy = std::make_shared<SingleObjectConsumableListViewStrategy>(what.First(), true,
                                                                            *_consumableObjectsManager, _adsService);
    }
    // The parent is null when there is no Synchropanel above the cell or it has no target.
    UiRect* parent = _synchropanel && _synchropanel->target ? _synchropanel->target.Get() : nullptr;
    ConsumableObjectView->Init(strategy, *_consumableObjectsManager, parent,
                               GetNode().GetComponentInParent<ListViewItem>());
}

void LibraryViewItem::OnDataContextChanged() {
    const auto model = DataContextAs<LibraryItemViewModel>();
    if (!model) {
        return;
    }
    // Looked up before the rest, since the picker, the lock and the counter below all use it.
    _synchropanel = GetNode().GetComponentInParent<Synchropanel>();
    Image->Sprite = model->Sprite;
    Text->SetText(model->Text);
    Text->GetNode().Parent()->SetActive(model->IsFullSize());
    SetMirrored(*Image, model->IsFlip());
    // Must precede InitLock: it sets _objectData, by which a single object is locked, and makes
    // the picker that the lock state shows or hides.
    CreateButtonBuilder(*model);
    InitLock(*model);
    BindUses(*model);
}

void LibraryViewItem::Awake() {
    if (_adsBlocker) {
        _adsBlocker->OnLockStatusChanged.Subscribe(this, &LibraryViewItem::OnLockStatusChanged);
    }
}

void LibraryViewItem::InitLock(const LibraryItemViewModel& viewModel) {
    if (!_adsBlocker) {
        return;
    }
    // Constructions are tested first because _objectData is set for them too, to their first
    // entry. The branch below would lock the whole construction by that one object.
    if (viewModel.SpawnContainer.IsConstruction()) {
        _adsBlocker->Init(std::make_shared<MultipleObjectsUiViewItemAdsBlockerStrategy>(
                              viewModel.SpawnContainer.SpawnCollection(), true, viewModel.ObjectAvailabilityService,
                              viewModel.OnSceneWindowsController, "THIS MOD CONTAINS ITEMS YOU CAN'T USE YET"),
                          GetNode().GetComponentInParent<ListViewItem>(), viewModel.RewardScroller.Get(),
                          _synchropanel.Get(), viewModel.ObjectLockService);
    } else if (_objectData) {
        _adsBlocker->Init(std::make_shared<SingleObjectUiViewItemAdsBlockerStrategy>(
                              _objectData, true, viewModel.ObjectAvailabilityService, viewModel.SpecialOfferService,
                              viewModel.ObjectLockService, viewModel.DailyRewardService, viewModel.RewardScroller),
                          GetNode().GetComponentInParent<ListViewItem>(), viewModel.RewardScroller.Get(),
                          _synchropanel.Get(), viewModel.ObjectLockService);
    } else {
        _adsBlocker->Disable();
    }
    _adsBlocker->ChangeFullSizeView(viewModel.IsFullSize());
    // Applies the present state directly, so the cell is right even if Init announced no change.
    OnLockStatusChanged(_adsBlocker->IsEnabled());
}

// Runs from the blocker's event and from InitLock. The counter and the picker are optional, so
// each is tested.
void LibraryViewItem::OnLockStatusChanged(bool lockStatus) {
    SetEnabled(!lockStatus);
    if (ConsumableObjectView) {
        ConsumableObjectView->ChangeIsHiddenState(lockStatus);
    }
    if (_spritesChanger) {
        _spritesChanger->GetNode().SetActive(!lockStatus);
    }
}

// Ignores which property changed and reapplies size and flip together. The sprite and the name are
// not read again, as they come only with a new data context.
void LibraryViewItem::OnDataContextPropertyChanged(BaseViewModel& /*sender*/, std::string_view /*propertyName*/) {
    const auto model = DataContextAs<LibraryItemViewModel>();
    if (!model) {
        return;
    }
    OpenButton();
    // A short cell clips it.
    Text->GetNode().Parent()->SetActive(true);
    SetMirrored(*Image, model->IsFlip());
    HandleFullSizeChange(model->IsFullSize());
    if (_adsBlocker) {
        _adsBlocker->ChangeFullSizeView(model->IsFullSize());
    }
}

void LibraryViewItem::OnDestroy() {
    // The picker hangs under the Synchropanel's target, not under this cell, so it would outlive
    // the cell if it were not destroyed here.
    if (_spritesChanger) {
        _spritesChanger->GetNode().Destroy();
    }
    PointerArea::OnDestroy();
}

void LibraryViewItem::HandleFullSizeChange(bool isFullSize) const {
    _synchropanel->usualRect->SetAnchoredPosition(isFullSize ? SynchropanelStartPos : SynchropanelShortPos);
    // Only CreateBaseItemView sets the border, so a cell without a picker has nothing more to
    // move.
    if (!_border) {
        return;
    }
    // The width a short cell gives up goes to the picker's row: its right end moves by
    // BorderOffset and its viewport grows by the same. Both are counted from the stored wide
    // values, not the current ones, so repeated switching does not add up.
    const float freedWidth = isFullSize ? 0 : BorderOffset;
    _border->SetAnchoredPosition({_initialBorderPositionX + freedWidth, 0});
    _scrollView->SetSize(Axis::Horizontal, _initialScrollViewWidth + freedWidth);
}

void LibraryViewItem::CreateButtonBuilder(const LibraryItemViewModel& viewModel) {
    _objectData = viewModel.SpawnContainer.First();
    // The construction test comes first because First() is null for an empty construction, and the
    // second half dereferences it.
    if (!viewModel.SpawnContainer.IsConstruction() && _objectData->ObjectImagesDataLibrary) {
        CreateBaseItemView();
    }
}

void LibraryViewItem::CreateBaseItemView() {
    const ObjectImagesDataLibrary& looks = *_objectData->ObjectImagesDataLibrary;
    const ObjectImagesData* chosen = looks.Find(looks.LastUsedId);
    // Checked before anything is instantiated, so an unknown id leaves no half-built picker
    // behind.
    if (!chosen) {
        throw std::out_of_range(fmt::format("{} has no look {}", _objectData->Name, looks.LastUsedId));
    }
    _spritesChanger =
        Instantiate(VariantPicker, _synchropanel->target->GetNode()).RequireComponent<SpritesChangerButtonManager>();
    _spritesChanger->ShowChosen(*chosen);
    _spritesChanger->Button->OnClick.Subscribe(this, &LibraryViewItem::OnButtonBuilderClick);

    // How far the real canvas differs from the one the picker is laid out for. A canvas 2400 wide
    // gives 480, so the right end moves 480 further and the viewport widens by 480; one 1600 wide
    // gives -320 and narrows both.
    const float extraWidth = UiRect::Of(Canvas::RootOf(GetNode())->GetNode()).Width() - DefaultCanvasSize;
    _border = UiRect::Of(*_spritesChanger->_scrollBorder->Right);
    _scrollView = _spritesChanger->_scrollBorder->Viewport;
    // Kept as the base for HandleFullSizeChange, so they must be read before the two setters below
    // change the rects.
    _initialBorderPositionX = _border->AnchoredPosition().x + extraWidth;
    _initialScrollViewWidth = _scrollView->Width() + extraWidth;
    _border->SetAnchoredPosition(Axis::Horizontal, _initialBorderPositionX);
    _scrollView->SetSize(Axis::Horizontal, _initialScrollViewWidth);

    // Not awaited: the picker takes its place a frame later, and the subscriptions below do not
    // wait for it.
    PlacePickerOverCell();
    The::SignalBus().Subscribe<ObjectMenuSignals::OnEmptyClickSignal>(this, &LibraryViewItem::OnCloseButtons);
    The::SignalBus().Subscribe<ObjectMenuSignals::OnAnotherElementClick>(this, &LibraryViewItem::OnAnotherButtonCLick);
}

Task<> LibraryViewItem::PlacePickerOverCell() {
    // The cell has no place until the list has been laid out.
    co_await NextFrame();
    WeirdExtension::CopyPositionFrom(UiRect::Of(_spritesChanger->GetNode()), UiRect::Of(*GetNode().Parent()));
}

void LibraryViewItem::OnButtonBuilderClick() {
    if (_spritesChanger->IsOpened()) {
        _spritesChanger->CloseButtons();
    } else {
        _spritesChanger->SetupButtons(*_objectData);
    }
    // Sent on closing as well as on opening. Other cells' pickers close on it, so opening one
    // shuts the rest.
    The::SignalBus().Fire(ObjectMenuSignals::OnAnotherElementClick{_spritesChanger->Button});
}

void LibraryViewItem::OnAnotherButtonCLick(const ObjectMenuSignals::OnAnotherElementClick& signal) {
    // This cell hears its own signal too. Without the test, a picker would be closed by the very
    // click that opened it.
    if (signal.CurrentElement != _spritesChanger->Button) {
        OnCloseButtons();
    }
}

void LibraryViewItem::OnCloseButtons() {
    if (_spritesChanger->IsOpened()) {
        _spritesChanger->CloseButtons();
    }
}

}  // namespace plonx
