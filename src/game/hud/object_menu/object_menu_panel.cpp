/*
 * Drives the panel with the functions of an object: a menu button, a quick list of folders and
 * functions, and a larger list that slides up with the contents of a folder. A new data context
 * fills the quick list. A selection in either list arrives at OnSelectionChanged, and opens a
 * folder or runs a function. Each sliding part has a tween of its own, killed before the next one
 * starts, because the hiding tweens end in a callback that switches the part off.
 */
#include "game/hud/object_menu/object_menu_panel.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/signals.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

// Local heights.
constexpr float ButtonShownY = -140;
constexpr float ButtonHiddenY = -300;
constexpr float QuickMenuShownY = 90;
constexpr float QuickMenuHiddenY = -80;

constexpr float SlideSeconds = 0.3f;
// Has to stay longer than FolderChangeDelay. The closing slide of 0.4 s is then killed at 0.3 s by
// the opening of the next folder, before its completion could deselect that folder and hide the
// list.
constexpr float FolderSlideSeconds = 0.4f;
/// How long one folder may slide out before the next comes.
constexpr float FolderChangeDelay = 0.3f;

}  // namespace

ObjectMenuPanel::ObjectMenuPanel() {
    Handles("OnCollapseMenuButtonClicked", &ObjectMenuPanel::OnCollapseMenuButtonClicked);
    Handles("OnSelectionChanged", &ObjectMenuPanel::OnSelectionChanged);
}

// Null without a menu, or without a target in it.
InteractableObject* ObjectMenuPanel::Target() const {
    const auto menu = DataContextAs<ObjectMenuViewModel>();
    return menu ? menu->Target.Get() : nullptr;
}

void ObjectMenuPanel::SetVisibleMenuButton(bool visible, DataRef dataContext) {
    if (visible) {
        SetVisible(true);
        SetDataContext(std::move(dataContext));
    }
    // A hiding slide may still run when the button is shown again, and its completion would then
    // hide the panel.
    _menuButtonTweener.Kill();
    _menuButtonTweener = TweenLocalY(MainMenuButton->GetNode(), visible ? ButtonShownY : ButtonHiddenY, SlideSeconds)
                             .SetEase(Ease::OutQuint);
    if (!visible) {
        _menuButtonTweener.OnComplete(this, [this] { SetVisible(false); });
    }
    // Has to follow SetVisible(true) above, since becoming visible collapses the quick list
    // through OnVisibleChanged.
    SetVisibleQuickMenuItems(visible);
    _uiStateHandler->SetObjectMenuVisible(visible);
}

void ObjectMenuPanel::SetVisualState(bool full) {
    SetVisibleQuickMenuItems(full);
    // The folder list closes in both states; only the quick list depends on the argument.
    SetVisibleObjectMenuItems(false);
    ObjectMenuItems->SetSelectedIndex(-1);
    QuickMenuItems->SetSelectedIndex(-1);
}

void ObjectMenuPanel::SetVisibleQuickMenuItems(bool visible) {
    _quickMenuItemsTweener.Kill();
    _quickMenuItemsTweener =
        TweenLocalY(QuickMenuItems->GetNode(), visible ? QuickMenuShownY : QuickMenuHiddenY, SlideSeconds)
            .SetEase(Ease::OutQuint);
    if (visible) {
        ObjectMenuItemsPanel->SetActive(true);
    } else {
        // Deactivated only after the slide, so that it can be seen leaving.
        // OnCollapseMenuButtonClicked reads this active flag, and for these 0.3 s the list still
        // counts as shown.
        _quickMenuItemsTweener.OnComplete(this, [this] { ObjectMenuItemsPanel->SetActive(false); });
    }
    TweenAlpha(*MainMenuButtonMask, visible ? 1 : 0, SlideSeconds).SetEase(Ease::OutQuint);
    TweenAlpha(*CanvasGroupForItems, visible ? 1 : 0, SlideSeconds).SetEase(Ease::OutExpo);
    _signalBus->Fire(ObjectMenuSignals::OnObjectMenuPressSignal{visible});
}

void ObjectMenuPanel::SetVisibleObjectMenuItems(bool visible) {
    _objectMenuItemsTweener.Kill();
    if (visible) {
        ObjectMenuItems->SetVisible(true);
        _objectMenuItemsTweener = TweenAnchoredY(ObjectMenuItems->RectTransform(), 0, FolderSlideSeconds);
    } else {
        _objectMenuItemsTweener = TweenLocalY(ObjectMenuItems->GetNode(), -Screen::Size().y, FolderSlideSeconds);
        _objectMenuItemsTweener.OnComplete(this, [this] {
            // This is the folder selected at the end of the slide, not the one at its start.
            if (SelectedFolder) {
                SelectedFolder->SetIsSelected(false);
            }
            ObjectMenuItems->SetVisible(false);
        });
    }
    _objectMenuItemsTweener.SetEase(Ease::OutQuint);
    TweenAlpha(*CanvasGroupForFolder, visible ? 1 : 0, FolderSlideSeconds).SetEase(Ease::OutExpo);
    // A closing list lets rays through from the start of its slide, not from the end.
    CanvasGroupForFolder->BlocksRays = visible;
}

void ObjectMenuPanel::ResetFunctionToggles() const {
    const auto menu = DataContextAs<ObjectMenuViewModel>();
    if (!menu || !menu->Target) {
        return;
    }
    for (const auto& entry : menu->Menu) {
        if (auto* toggle = dynamic_cast<ObjectMenuToggleItemViewModel*>(entry.get())) {
            // The state is asked of the service each time, so a toggle also follows changes made
            // outside this panel.
            toggle->SetIsActivated(_functionsExecutorService->TryToGetFunctionActivatedState(entry->Model, Target()));
        }
    }
}

ListViewItem* ObjectMenuPanel::GetFunctionView(std::string_view functionId) const {
    // Searches the quick list alone, not the contents of an open folder.
    return QuickMenuItems->FindItem<ObjectMenuItemViewModel>(
        [functionId](const auto& entry) { return entry.Model->Name == functionId; });
}

void ObjectMenuPanel::Construct(Container& container) {
    container.Fill(_functionsExecutorService, _uiStateHandler, _signalBus);
    _functionsExecutorService->OnFunctionHandlerStateUpdated.Subscribe(this, &ObjectMenuPanel::ResetFunctionToggles);
    _functionsExecutorService->OnFunctionExecuted.Subscribe(this, &ObjectMenuPanel::ResetFunctionToggles);
}

void ObjectMenuPanel::OnDataContextChanged() {
    // The old controller is let go first, or the death of a former target would still reach this
    // panel.
    if (const auto previous = std::exchange(_cashedObjectController, nullptr)) {
        previous->OnDeath.Unsubscribe(this);
    }
    // It is hidden until a folder is opened, and filled then.
    ObjectMenuItems->SetDataContext(nullptr);
    const auto menu = DataContextAs<ObjectMenuViewModel>();
    if (!menu) {
        QuickMenuItems->SetDataContext(nullptr);
        return;
    }
    _cashedObjectController = menu->TargetController();
    if (_cashedObjectController) {
        _cashedObjectController->OnDeath.Subscribe(this, &ObjectMenuPanel::OnTargetDeath);
    }
    // Folders come first: 2 folders and 3 functions give five cells, with the folders at 0 and 1.
    std::vector<DataRef> quickItems(menu->Folder.begin(), menu->Folder.end());
    quickItems.insert(quickItems.end(), menu->Menu.begin(), menu->Menu.end());
    QuickMenuItems->SetDataContext(DataRef::ListOf(quickItems));
    if (_tutorialOpenButton) {
        _tutorialOpenButton->SetAsLastSibling();
    }
    ResetFunctionToggles();
}

void ObjectMenuPanel::OnVisibleChanged() {
    if (IsVisible()) {
        SetVisualState(false);
    }
    UIElement::OnVisibleChanged();
}

void ObjectMenuPanel::OnComponentDisable() {
    // At the end of the scene there is nobody left to tell of the lists' clearing.
    if (!IsBeingDestroyed()) {
        SetDataContext(nullptr);
    }
}

void ObjectMenuPanel::OnCollapseMenuButtonClicked(UIElement& /*sender*/) {
    SetVisualState(!ObjectMenuItemsPanel->IsActiveSelf());
}

void ObjectMenuPanel::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& e) {
    if (e.Source == QuickMenuItems) {
        OnQuickItemSelected();
        e.Handled = true;
    } else if (e.Source == ObjectMenuItems) {
        // A cleared selection yields no entry here, and then nothing runs.
        if (const auto entry = ObjectMenuItems->SelectedValue().As<ObjectMenuItemViewModel>()) {
            Run(*entry);
        }
        e.Handled = true;
    }
}

void ObjectMenuPanel::OnQuickItemSelected() {
    // A folder that is still waiting for its turn must not open after it has been deselected.
    StopRoutines();
    // Kept in a local, because the deselection below empties the list's own selected value.
    const DataRef selected = QuickMenuItems->SelectedValue();
    if (auto folder = selected.As<ObjectMenuButtonViewModel>()) {
        OpenFolder(std::move(folder));
        return;
    }
    // Reached by a function and by an empty selection alike, so either one closes an open folder.
    SetVisibleObjectMenuItems(false);
    if (const auto entry = selected.As<ObjectMenuItemViewModel>()) {
        QuickMenuItems->SetSelectedIndex(-1);
        Run(*entry);
        // Deselecting has taken the mark off the cell, also of a toggle that stays on.
        entry->OnPropertyChanged("IsActivated");
    }
}

Routine ObjectMenuPanel::OpenFolder(std::shared_ptr<ObjectMenuButtonViewModel> folder) {
    // Picking the same folder again skips both the closing and the wait.
    const bool isAnother = std::exchange(SelectedFolder, folder) != folder;
    if (isAnother) {
        SetVisibleObjectMenuItems(false);
    }
    co_await RealSeconds(isAnother ? FolderChangeDelay : 0);
    SetVisibleObjectMenuItems(true);
    // The contents change only now, so that the previous folder keeps its own while it slides out.
    ObjectMenuItems->SetDataContext(folder->Model);
}

void ObjectMenuPanel::Run(const ObjectMenuItemViewModel& entry) const {
    // Needs a menu as the data context, which is where the entries come from.
    if (DataContextAs<ObjectMenuViewModel>()->HasLostTarget()) {
        // Without a target the function would be taken for one of a whole selection.
        _signalBus->Fire<ObjectMenuSignals::OnEmptyClickSignal>();
    } else {
        _functionsExecutorService->TryToExecuteFunction(entry.Model, Target());
    }
}

}  // namespace plonx
