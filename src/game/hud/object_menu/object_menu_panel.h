#pragma once

#include "engine/animation/tween.h"
#include "game/hud/object_menu/object_menu_view_model.h"
#include "game/input_ui/buttons/button.h"

namespace engine {
class FadeGroup;
class SignalBus;
class UiImage;
}  // namespace engine

namespace plonx {

class SandboxUiStateHandler;

/// Shows what can be done with the selection, which is an `ObjectMenuViewModel` in its data context. Three layers slide
/// up on their own: the menu button, the quick menu with folders and functions, and the list of the open folder.
class ObjectMenuPanel final : public UIElement {
public:
    /// Holds the quick menu.
    Ref<Node> ObjectMenuItemsPanel;
    Ref<ListView> ObjectMenuItems;
    Ref<ListView> QuickMenuItems;
    /// Optional: the knowledge-base button, kept after the last cell of the menu.
    Ref<Node> _tutorialOpenButton;
    Ref<Button> MainMenuButton;
    /// Fades with the quick menu.
    Ref<UiImage> MainMenuButtonMask;
    Ref<FadeGroup> CanvasGroupForItems;
    Ref<FadeGroup> CanvasGroupForFolder;

    /// The folder that was opened last.
    std::shared_ptr<ObjectMenuButtonViewModel> SelectedFolder;

    ObjectMenuPanel();

    /// Null for the menu of several objects, and without a menu.
    InteractableObject* Target() const;

    /// Shows a menu with its quick items, or hides the whole panel, for which the data is not read.
    void SetVisibleMenuButton(bool visible, DataRef dataContext);
    /// Shows or hides the quick menu, and closes any folder.
    void SetVisualState(bool full);
    void SetVisibleQuickMenuItems(bool visible);
    void SetVisibleObjectMenuItems(bool visible);

    /// Marks each toggle as its function stands. That also happens at every notice of the executor.
    void ResetFunctionToggles() const;
    /// The cell of the quick menu whose function has this name, or null.
    ListViewItem* GetFunctionView(std::string_view functionId) const;

private:
    void Construct(Container& container) override;
    void OnDataContextChanged() override;
    void OnVisibleChanged() override;
    void OnComponentDisable() override;

    void OnCollapseMenuButtonClicked(UIElement& sender);
    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& e);
    void OnQuickItemSelected();
    Routine OpenFolder(std::shared_ptr<ObjectMenuButtonViewModel> folder);
    void Run(const ObjectMenuItemViewModel& entry) const;

    void OnTargetDeath() { SetVisible(false); }

    ObjectFunctionsExecutorService* _functionsExecutorService = nullptr;
    SandboxUiStateHandler* _uiStateHandler = nullptr;
    SignalBus* _signalBus = nullptr;

    Ref<ObjectController> _cashedObjectController;
    Tween _menuButtonTweener;
    Tween _quickMenuItemsTweener;
    Tween _objectMenuItemsTweener;
};

}  // namespace plonx
