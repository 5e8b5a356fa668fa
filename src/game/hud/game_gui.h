#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "game/common/signals.h"
#include "game/hud/object_menu/object_menu_view_model.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class FadeGroup;
class Graphic;
}  // namespace engine

namespace plonx {

class GameGuiDotMapper;
class HandTutorialService;
class LibraryPanel;
class ObjectMenuPanel;
class ObjectsDataLibraries;
class ObjectToolsLibrariesContainer;
class SandboxUiStateHandler;
class SavePanel;
class TimeScalePanel;
class ToolPanel;
class TutorialPanel;

/// The root of a location's HUD. It opens the panel that the main list names, builds the menu of what is selected, and
/// gets out of the way: wholly in logo mode and in tool mode, and nearly during a drag out of the library.
class GameGUI final : public Window, public IInit {
public:
    /// Stands for the menu of several objects where an instance id would stand for that of one.
    static constexpr int MultiSelectFunctionID = -10;
    static constexpr const char* QuitToMainMenuTitleText = "Quit to Main Menu ?";
    static constexpr const char* QuitToMainMenuSaveAndExitText = "Save & Exit";

    /// What logo mode hides.
    Ref<FadeGroup> Panels;
    /// What tool mode hides and a drag dims.
    Ref<FadeGroup> CanvasGroup;
    /// Takes hits only during a drag.
    Ref<Graphic> DropArea;
    Ref<Node> LogoModeButton;
    Ref<UIElement> LogoButton;
    /// Its cells are in the order of `MainListViewItem`.
    Ref<ListView> MainListView;
    Ref<plonx::ToolPanel> ToolPanel;
    Ref<plonx::LibraryPanel> LibraryPanel;
    Ref<plonx::ObjectMenuPanel> ObjectMenuPanel;
    Ref<plonx::TimeScalePanel> TimeScalePanel;
    ObjectsDataLibraries* ObjectsDataLibrariesContainer = nullptr;
    plonx::ObjectToolsLibrariesContainer* ObjectToolsLibrariesContainer = nullptr;
    TemplatePtr ConfirmationPopupPrefab;
    /// The pictures of the button that ends tool mode.
    Ref<Node> _toolModeExitObject;
    /// The menu of a selection in which some object has `TargetFunctionData`, and that of any other.
    std::shared_ptr<ObjectFunctionsPreset> MultiselectFunctionsData;
    std::shared_ptr<ObjectFunctionsPreset> MultiselectFunctionsWithoutActivationData;
    FunctionDataPtr TargetFunctionData;
    /// The seconds of a whole fade.
    float ToolMoveShowHideDuration = 1;

    GameGUI();
    ~GameGUI() override;

    void Init() override;

    bool LogoMode() const { return _logoMode; }
    bool ToolMode() const { return _toolMode; }
    /// Fades into logo mode, or out of it.
    void SwitchStateMainInterface();
    /// Without `fullHide` it only ever fades into it.
    void SwitchStateMainInterfaceForSignal(bool fullHide);
    /// Without a fade.
    void SetLogoMode(bool isActive);

    const ObjectMenuPtr& CachedObjectMenuViewModel() const { return _cachedObjectMenuViewModel; }
    void SetCachedObjectMenuVM(ObjectMenuPtr menu);
    void CloseObjectMenu() const;

    static void ExitToMainMenu();

    // For guiding a player.

    /// While it is locked, the main list and taps on empty space change nothing.
    void SetLockMenu(bool isLocked) { _menuLocked = isLocked; }
    bool DisableToolModeExit() const;
    void SetDisableToolModeExit(bool isDisabled) const;
    ListViewItem& GetMainMenuView(int item) const;
    void IgnoreExept(int item) const;
    void ClearIgnorance() const;
    /// How the tour acts on the HUD; null in a scene without one.
    plonx::GameGuiDotMapper* GameGuiDotMapper() const { return _dotMapper.get(); }

private:
    void Construct(Container& container) override;
    void SubscribeToSignals();

    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& e);
    void CloseSidePanels() const;
    void OpenSelectedEntry();
    void CloseSettings();
    void OnLogoButtonClicked(UIElement& /*sender*/) { SwitchStateMainInterface(); }

    void ExitPopup();
    void DisableConfirmation();
    void SaveAndExitToMainMenu();
    void SaveSucceeded() const;

    void PreviewDragStart(UIElement& sender, DragEventArgs& e);
    void PreviewDoDrop(UIElement& sender, DragEventArgs& e);

    void OnToolModeEnable(UIElement& sender, RoutedEventArgs& e);
    void OnToolModeDisable(UIElement& sender, RoutedEventArgs& e);
    void SetToolMode(bool isActive);
    void OnExitToolModeButtonClicked(UIElement& sender);

    void OnInteractableObjectPressHandler(const ObjectSelectedSignal& signal);
    void OnMultipleSelected(const MultipleSelectedSignal& signal);
    /// Null when an entry is not the root of an object.
    const ObjectFunctionsPreset* PresetFor(const SelectedRoots& roots) const;
    bool IsCached(int menuId) const { return _cachedObjectMenuViewModel && _cachedInteractebleObjectId == menuId; }
    ObjectMenuPtr GetObjectMenuViewModel(InteractableObject& target) const;
    void DisableObjectMenu();
    void OnObjectDestroyingHandler();
    void OnTargetDeath();

    SelectionService* _selectionService = nullptr;
    ObjectFunctionsExecutorService* _objectFunctionsExecutorService = nullptr;
    SandboxUiStateHandler* _stateHandler = nullptr;
    Ref<SavePanel> _savePanel;

    ObjectMenuPtr _cachedObjectMenuViewModel;
    /// The instance id of the root keeper whose menu that is; 0 for none.
    int _cachedInteractebleObjectId = 0;
    /// The object whose death it listens for.
    Ref<ObjectController> _menuController;
    Tween _tweener;
    Tween _cachedFadeTween;
    bool _logoMode = false;
    bool _toolMode = false;
    bool _menuLocked = false;
    /// The save that is being named shall end the visit.
    bool _waitForExit = false;
    std::unique_ptr<plonx::GameGuiDotMapper> _dotMapper;
};

}  // namespace plonx
