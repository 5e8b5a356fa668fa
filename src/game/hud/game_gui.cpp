/*
 * Runs a location's HUD from two sides: a pick in the main list opens one panel, and signals about
 * selected objects build, show and drop the object menu. Three flags steer it: _logoMode makes
 * object presses do nothing, _toolMode goes with the fade of CanvasGroup, and _menuLocked stops
 * the main list and DisableObjectMenu. The cached view model, its id and its controller belong
 * together, which lets a second press on the same object keep its menu. Leaving with a save goes
 * from the exit popup through _savePanel and comes back in SaveSucceeded.
 */
#include "game/hud/game_gui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/consts.h"
#include "game/common/the.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/hud/time/time_scale_panel.h"
#include "game/hud/tools/tool_panel.h"
#include "game/input_ui/drag/drag_event_args.h"
#include "game/input_ui/menus/window_type.h"
#include "game/input_ui/sizing/safe_area.h"
#include "game/objects/object_controller.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/panels/save_panel.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/panel/tutorial_panel.h"

namespace plonx {

namespace {

constexpr float LogoModeSeconds = 0.5f;
constexpr float DraggingAlpha = 0.2f;

/// The pressed part, or else the nearest that stands for itself.
InteractableObject& MenuTargetFor(InteractableObject& pressed) {
    if (pressed.IsEnabled()) {
        return pressed;
    }
    // The pressed part's own keeper is searched before the root's, so a near part wins over a far
    // one. When no part is enabled the pressed one is returned after all, so the caller has a
    // valid reference either way.
    for (const BaseComponentsKeeper* keeper : {pressed.Keeper().Get(), &pressed.Keeper()->GetRoot()}) {
        for (InteractableObject* part : keeper->GetAllComponentsOfType<InteractableObject>(true)) {
            if (part->IsEnabled()) {
                return *part;
            }
        }
    }
    return pressed;
}

/// Whether the catalogue gives the object this function.
bool Offers(BaseComponentsKeeper& object, const FunctionDataPtr& function) {
    // A missing controller, an expired provider, a provider of another type and a null preset all
    // end in false, so the caller needs no checks of its own.
    const auto* controller = object.TryToGetFirstComponentOfTypeInRoot<ObjectController>(false);
    const auto record = std::dynamic_pointer_cast<const ISpawnableObjectParamsContainer>(
        controller ? controller->defaultModelProvider.lock() : nullptr);
    const auto preset = record ? record->SpawnableObjectIdentificationParams()->FunctionsPreset : nullptr;
    return preset && Contains(preset->ObjectFunctions, function);
}

}  // namespace

GameGUI::GameGUI() {
    Handles("OnSelectionChanged", &GameGUI::OnSelectionChanged);
    Handles("OnLogoButtonClicked", &GameGUI::OnLogoButtonClicked);
    Handles("OnExitToolModeButtonClicked", &GameGUI::OnExitToolModeButtonClicked);
    Handles("PreviewDragStart", &GameGUI::PreviewDragStart);
    Handles("PreviewDoDrop", &GameGUI::PreviewDoDrop);
    Handles("OnToolModeEnable", &GameGUI::OnToolModeEnable);
    Handles("OnToolModeDisable", &GameGUI::OnToolModeDisable);
}

// Defined here because the header only forward-declares GameGuiDotMapper, and the unique_ptr to it
// needs the complete type to delete it.
GameGUI::~GameGUI() = default;

void GameGUI::Init() {
    LibraryPanel->SetDataContext(DataRef::Unowned(*ObjectsDataLibrariesContainer));
    LibraryPanel->SetVisible(false);
    ToolPanel->SetDataContext(DataRef::Unowned(*ObjectToolsLibrariesContainer));
    ToolPanel->SetVisible(false);
    ObjectMenuPanel->SetVisible(false);
    TimeScalePanel->SetVisible(false);
    DropArea->TakesHits = false;

    SubscribeToSignals();
    LogoModeButton->SetActive(true);
    AnchorToSafeArea(RectTransform());
    // Closed and hidden are separate states: OpenSelectedEntry has to call both SetVisible and
    // OpenPanel to bring one of these panels back.
    ToolPanel->ClosePanel(true);
    LibraryPanel->ClosePanel(true);
}

void GameGUI::SwitchStateMainInterface() {
    _logoMode = !_logoMode;
    _tweener = TweenAlpha(*Panels, _logoMode ? 0 : 1, LogoModeSeconds).SetEase(Ease::InOutExpo);
    // Changes at once, not at the end of the fade: on the way into logo mode the panels let taps
    // through while they are still partly visible.
    Panels->BlocksRays = !_logoMode;
}

void GameGUI::SwitchStateMainInterfaceForSignal(bool fullHide) {
    // With fullHide this is a plain toggle, so it also leads out of logo mode. The joystick window
    // sends false when it opens, which enters logo mode, and true when it closes, which toggles
    // back out.
    if (fullHide || !_logoMode) {
        SwitchStateMainInterface();
    }
}

void GameGUI::SetLogoMode(bool isActive) {
    // A fade that is still running would go on writing Alpha over the value set below.
    _tweener.Kill();
    _logoMode = isActive;
    Panels->Alpha = isActive ? 0 : 1;
    Panels->BlocksRays = !isActive;
}

void GameGUI::SetCachedObjectMenuVM(ObjectMenuPtr menu) {
    // The old controller is let go before the new one is taken, so the HUD listens to one target
    // at a time. A null menu ends with no controller and no subscriptions.
    if (_menuController) {
        _menuController->OnDeath.Unsubscribe(this);
        _menuController->OnDestroyed.Unsubscribe(this);
    }
    _cachedObjectMenuViewModel = std::move(menu);
    _menuController = _cachedObjectMenuViewModel ? _cachedObjectMenuViewModel->TargetController() : nullptr;
    if (_menuController) {
        _menuController->OnDeath.Subscribe(this, &GameGUI::OnTargetDeath);
        // However it goes: a tool that is left, a cleaner or the eraser take objects without a word to the menu.
        _menuController->OnDestroyed.Subscribe(this, [this](ObjectController&) { OnObjectDestroyingHandler(); });
    }
}

void GameGUI::CloseObjectMenu() const {
    // The cached view model and its id stay as they are, so IsCached still holds for the same
    // object at the next press.
    ObjectMenuPanel->SetDataContext(nullptr);
    ObjectMenuPanel->SetVisualState(false);
}

void GameGUI::ExitToMainMenu() {
    Log::Info("Exit to main window");
    The::SceneSwitcher().ExitToMainMenu(WindowType::None);
}

bool GameGUI::DisableToolModeExit() const {
    // True as well when there are no graphics at all, since none_of holds for an empty range. One
    // enabled graphic is enough to make it false.
    return std::ranges::none_of(_toolModeExitObject->GetComponentsInChildren<Graphic>(), &Graphic::IsEnabled);
}

void GameGUI::SetDisableToolModeExit(bool isDisabled) const {
    // Its caption too, so that nothing of it is left to see or to press.
    for (Graphic* graphic : _toolModeExitObject->GetComponentsInChildren<Graphic>()) {
        graphic->SetEnabled(!isDisabled);
    }
}

ListViewItem& GameGUI::GetMainMenuView(int item) const {
    // A negative item becomes a huge index in this cast, so -1, the value for no selection, must
    // not be passed in.
    return *MainListView->List().at(static_cast<std::size_t>(item));
}

void GameGUI::IgnoreExept(int item) const {
    // Compares before counting on: item 1 leaves the second cell enabled and disables the rest. An
    // item outside the list, such as -1, disables every cell.
    for (int index = 0; const Ref<ListViewItem>& cell : MainListView->List()) {
        cell->SetEnabled(index++ == item);
    }
}

void GameGUI::ClearIgnorance() const {
    for (const Ref<ListViewItem>& cell : MainListView->List()) {
        cell->SetEnabled(true);
    }
}

void GameGUI::Construct(Container& container) {
    container.Fill(_selectionService, _objectFunctionsExecutorService, _stateHandler);
    _savePanel = container.Resolve<SavePanel>();
    _savePanel->OnSaveSucceeded.Subscribe(this, &GameGUI::SaveSucceeded);
    // Without this reset, a save dropped on the way out would leave the flag set, and the next
    // ordinary save would end the visit.
    _savePanel->OnSaveDiscarded.Subscribe(this, [this] { _waitForExit = false; });
    auto* hand = container.TryResolve<HandTutorialService>();
    auto* highlight = container.TryResolve<TutorialPanel>();
    // The mapper needs both services; with one of them missing GameGuiDotMapper() stays null.
    if (hand && highlight) {
        _dotMapper = std::make_unique<plonx::GameGuiDotMapper>(*this, *hand, *highlight);
    }
}

void GameGUI::SubscribeToSignals() {
    SignalBus& signals = The::SignalBus();
    signals.Subscribe<ObjectSelectedSignal>(this, &GameGUI::OnInteractableObjectPressHandler);
    signals.Subscribe<MultipleSelectedSignal>(this, &GameGUI::OnMultipleSelected);
    signals.Subscribe<ObjectMenuSignals::OnEmptyClickSignal>(this, &GameGUI::DisableObjectMenu);
    signals.Subscribe<ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal>(
        this, &GameGUI::OnObjectDestroyingHandler);
    signals.Subscribe<UiSignals::SwitchStateMainPanel>(this, &GameGUI::CloseSettings);
    signals.Subscribe<UiSignals::HideMainGUI>(
        this, [this](const UiSignals::HideMainGUI& signal) { SwitchStateMainInterfaceForSignal(signal.HidingType); });
    signals.Subscribe<UiSignals::HideObjectMenu>(this, &GameGUI::CloseObjectMenu);
}

void GameGUI::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& e) {
    // Selection changes from other lists are passed over here and left unhandled.
    if (e.Source != MainListView || _menuLocked) {
        return;
    }
    CloseSidePanels();
    // The signal comes back to DisableObjectMenu, which drops the object menu and clears the
    // selection. It is not sent when the list is merely deselected, because the press handlers do
    // that themselves just before they show an object menu.
    if (MainListView->SelectedItem()) {
        The::SignalBus().Fire<ObjectMenuSignals::OnEmptyClickSignal>();
    }
    OpenSelectedEntry();
    // The index is read again after OpenSelectedEntry: for Exit that call has already reset it to
    // -1, so the state handler is given -1 and not Exit.
    _stateHandler->SetMenuState(static_cast<MainListViewItem>(MainListView->SelectedIndex()));
    e.Handled = true;
}

// Runs before OpenSelectedEntry on each accepted change, so no earlier side panel stays open
// beside the new one.
void GameGUI::CloseSidePanels() const {
    TimeScalePanel->SetVisible(false);
    ToolPanel->ClosePanel(false);
    LibraryPanel->ClosePanel(false);
    ToolPanel->CloseListView();
    LibraryPanel->CloseListView();
}

void GameGUI::OpenSelectedEntry() {
    switch (static_cast<MainListViewItem>(MainListView->SelectedIndex())) {
        case MainListViewItem::Library:
            LibraryPanel->SetVisible(true);
            LibraryPanel->OpenPanel();
            break;
        case MainListViewItem::Tools:
            ToolPanel->SetVisible(true);
            ToolPanel->OpenPanel();
            break;
        case MainListViewItem::Time:
            TimeScalePanel->SetVisible(true);
            break;
        case MainListViewItem::Settings:
            // A toggle that relies on the HUD being shown at this point; CloseSettings makes the
            // matching toggle back when the settings are left.
            SwitchStateMainInterface();
            The::SignalBus().Fire<UiSignals::ShowSettingMenuSignal>();
            break;
        case MainListViewItem::Exit:
            ExitPopup();
            MainListView->SetSelectedIndex(-1);
            break;
        case MainListViewItem::None:
            break;
    }
}

void GameGUI::CloseSettings() {
    MainListView->SetSelectedIndex(-1);
    SwitchStateMainInterface();
}

// The first answer leaves at once without saving, the second only drops the exit flag, and the
// third leaves once a save has succeeded.
void GameGUI::ExitPopup() {
    using Usual = Consts::ConfirmationPopupButton;
    using Answer = ConfirmationPopupButtonData;
    Log::Info("Instantiate exit popup");
    const Ref self(this);
    ConfirmationPopup::Open(ConfirmationPopupPrefab, GetNode())
        .Initialize(QuitToMainMenuTitleText, "", Answer(Usual::ConfirmText, ExitToMainMenu, Usual::ConfirmColor),
                    Answer(
                        Usual::RevertText, [self] { self->DisableConfirmation(); }, Usual::RevertColor),
                    Answer(QuitToMainMenuSaveAndExitText, [self] { self->SaveAndExitToMainMenu(); }, Usual::OkColor));
}

void GameGUI::DisableConfirmation() {
    _waitForExit = false;
    Log::Info("Disable confirmation window");
}

void GameGUI::SaveAndExitToMainMenu() {
    // Set before the panel opens, so the flag is in place whenever SaveSucceeded is called.
    // Nothing exits here: the visit goes on until the save is reported.
    _waitForExit = true;
    _savePanel->ChangeIsEnabledState(true);
}

void GameGUI::SaveSucceeded() const {
    // Ordinary saves arrive here too, and with the flag down they change nothing.
    if (_waitForExit) {
        ExitToMainMenu();
    }
}

void GameGUI::PreviewDragStart(UIElement& /*sender*/, DragEventArgs& /*e*/) {
    // The fade back from tool mode may still be running, and would undo the dimming.
    _cachedFadeTween.Kill();
    CanvasGroup->Alpha = DraggingAlpha;
    DropArea->TakesHits = true;
}

void GameGUI::PreviewDoDrop(UIElement& /*sender*/, DragEventArgs& /*e*/) {
    // Goes straight to full alpha, whatever it was before the drag.
    CanvasGroup->Alpha = 1;
    DropArea->TakesHits = false;
}

void GameGUI::OnToolModeEnable(UIElement& /*sender*/, RoutedEventArgs& /*e*/) {
    SetToolMode(true);
    // Must follow SetToolMode, which replaces _cachedFadeTween; set earlier, the callback would
    // hang on the previous fade. The list stays active until the fade has run out.
    _cachedFadeTween.OnComplete(this, [this] { MainListView->GetNode().SetActive(false); });
}

void GameGUI::OnToolModeDisable(UIElement& /*sender*/, RoutedEventArgs& /*e*/) {
    SetToolMode(false);
    // What the eraser or a cleaning tool took leaves no menu to come back with the HUD.
    if (_cachedObjectMenuViewModel && _cachedObjectMenuViewModel->HasLostTarget()) {
        OnObjectDestroyingHandler();
    }
    MainListView->GetNode().SetActive(true);
    The::SignalBus().Fire(ObjectToolsSignals::ActiveLayerToolSignal{.State = false});
}

void GameGUI::SetToolMode(bool isActive) {
    _toolMode = isActive;
    // Switched at once in both directions, so the fading HUD does not catch the taps meant for the
    // tool.
    CanvasGroup->BlocksRays = !isActive;
    LogoButton->GetNode().SetActive(!isActive);
    // The same length both ways: a HUD that is fully shown goes at once, and one that has gone comes back slowly.
    const float seconds = (1 - CanvasGroup->Alpha) * ToolMoveShowHideDuration;
    _cachedFadeTween.Kill();
    _cachedFadeTween = TweenAlpha(*CanvasGroup, isActive ? 0 : 1, seconds);
}

void GameGUI::OnExitToolModeButtonClicked(UIElement& sender) {
    // Leaves _toolMode alone; that flag changes in SetToolMode, which the tool mode events call.
    ToolPanel->ExitToolMode(sender);
}

void GameGUI::OnInteractableObjectPressHandler(const ObjectSelectedSignal& signal) {
    if (_logoMode) {
        return;
    }
    InteractableObject& target = MenuTargetFor(*signal.InteractableObject);
    // Tested on the resolved target, which need not be the part that was pressed.
    if (target.IsBeingDestroyed()) {
        return;
    }
    MainListView->SetSelectedIndex(-1);
    // The panel already stands on this very part, so its own data context is shown again and
    // neither the cache nor the executor service is touched.
    if (ObjectMenuPanel->Target() == &target) {
        ObjectMenuPanel->SetVisualState(true);
        ObjectMenuPanel->SetVisibleMenuButton(true, ObjectMenuPanel->DataContext());
        return;
    }
    _objectFunctionsExecutorService->HandlePanels(&target);
    // The id is that of the root, so two parts of one object share a menu: after a press on one
    // part, a press on another finds the same id and keeps the view model.
    const int menuId = target.Keeper()->GetRoot().InstanceId();
    // The id alone is not enough. While the menu is locked DisableObjectMenu returns early, so the
    // cache can outlive its object. IsCached comes first because it also rules out a null view
    // model.
    const bool isCached = IsCached(menuId) && !_cachedObjectMenuViewModel->HasLostTarget();
    if (!isCached) {
        SetCachedObjectMenuVM(GetObjectMenuViewModel(target));
    }
    _cachedInteractebleObjectId = menuId;
    // A reused menu gets the visual state true, a newly built one false.
    ObjectMenuPanel->SetVisualState(isCached);
    ObjectMenuPanel->SetVisibleMenuButton(true, _cachedObjectMenuViewModel);
}

void GameGUI::OnMultipleSelected(const MultipleSelectedSignal& signal) {
    if (_logoMode) {
        return;
    }
    MainListView->SetSelectedIndex(-1);
    // The id -10 stands for the multiple menu as a whole, so while that menu is cached a further
    // signal keeps it and no preset is looked up.
    const bool isCached = IsCached(MultiSelectFunctionID);
    if (!isCached) {
        const ObjectFunctionsPreset* preset = PresetFor(*signal.SelectedObjects);
        // Returns before the cache is touched, so the previous menu and its id still match each
        // other.
        if (!preset) {
            return;
        }
        SetCachedObjectMenuVM(std::make_shared<ObjectMenuViewModel>(*preset));
    }
    _cachedInteractebleObjectId = MultiSelectFunctionID;
    ObjectMenuPanel->SetVisualState(isCached);
    ObjectMenuPanel->SetVisibleMenuButton(true, _cachedObjectMenuViewModel);
}

const ObjectFunctionsPreset* GameGUI::PresetFor(const SelectedRoots& roots) const {
    // One object that offers the function decides: for A without it and B with it, A is passed
    // over and B returns the first preset. Entries after B are not looked at, so a bad entry gives
    // null only when it comes earlier. An empty selection gets the preset without activation.
    for (const Ref<Component>& root : roots) {
        auto* keeper = root ? root->As<BaseComponentsKeeper>() : nullptr;
        if (!keeper) {
            return nullptr;
        }
        if (Offers(*keeper, TargetFunctionData)) {
            return MultiselectFunctionsData.get();
        }
    }
    return MultiselectFunctionsWithoutActivationData.get();
}

ObjectMenuPtr GameGUI::GetObjectMenuViewModel(InteractableObject& target) const {
    return std::make_shared<ObjectMenuViewModel>(target, *_objectFunctionsExecutorService);
}

void GameGUI::DisableObjectMenu() {
    // The lock covers the signal for empty clicks and the calls from OnObjectDestroyingHandler
    // alike.
    if (_menuLocked) {
        return;
    }
    ObjectMenuPanel->SetVisibleMenuButton(false, nullptr);
    ObjectMenuPanel->SetVisibleObjectMenuItems(false);
    // Id and view model are dropped together, so a later press builds a new menu.
    _cachedInteractebleObjectId = 0;
    SetCachedObjectMenuVM(nullptr);
    _selectionService->Clear();
}

void GameGUI::OnObjectDestroyingHandler() {
    // Done ahead of DisableObjectMenu, which may return early on the lock: the panel lets go of
    // the object's data even then.
    ObjectMenuPanel->SetDataContext(nullptr);
    DisableObjectMenu();
}

void GameGUI::OnTargetDeath() {
    Errors::Guard("the menu of an object that died", [this] {
        // A menu of several objects is built from a preset without a target, and is left as it is.
        // Otherwise a new view model is made for the same target; the id is kept, since the root
        // is the same.
        if (_cachedObjectMenuViewModel && _cachedObjectMenuViewModel->Target) {
            SetCachedObjectMenuVM(GetObjectMenuViewModel(*_cachedObjectMenuViewModel->Target));
            ObjectMenuPanel->SetVisibleMenuButton(true, _cachedObjectMenuViewModel);
        }
    });
}

}  // namespace plonx
