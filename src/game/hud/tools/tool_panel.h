#pragma once

#include <map>

#include "game/hud/panels/side_panel.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {

class AbstractToolDataContainer;
class ObjectToolsManager;
class SandboxUiStateHandler;
struct ToolGroupViewModel;
enum class ToolType;

/// Where a tool is picked from the catalogue of tools, which is its data context. From its parent it bubbles
/// "ToolModeEnable" at each pick, and "ToolModeDisable" when tool mode is left.
class ToolPanel final : public SidePanel {
public:
    Ref<ListView> ToolGroup;
    Ref<ListView> ToolItems;
    Ref<UiRect> ToolItemsPanel;
    /// Shown in place of the lists during tool mode, so it lies outside all that fades then.
    Ref<Button> ExitToolModeButton;
    Ref<Button> ToolSizeButton;
    SpritePtr ToolFullSizeSprite;
    SpritePtr ToolShortSizeSprite;

    /// The group that was selected last.
    std::shared_ptr<ToolGroupViewModel> CurrentViewModel;
    /// Its cell, for as long as its tools are shown.
    Ref<ListViewItem> CurrentTool;

    ToolPanel();

    /// Deselects the group, and slides its tools out.
    void CloseListView();
    /// Returns to the default tool and to the list of groups.
    void ExitToolMode(UIElement& sender);
    /// Returns to the default tool, and leaves the panel as it is.
    void ExitToolMode();

    // For guiding a player.

    /// While it is locked, a selected group is highlighted and nothing more.
    void SetLock(bool isLocked) { _lockGroup = isLocked; }
    ListViewItem& GetToolViewItem(int toolType) const;
    /// The cell of the open group whose tool has the same name, or null.
    ListViewItem* GetTargetToolView(const AbstractToolDataContainer& target) const;

private:
    void Construct(Container& container) override;
    void OnDataContextChanged() override;
    void OnVisibleChanged() override;

    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& e);
    void OnGroupSelected();
    Routine ShowGroup(ToolType group);
    void OnToolSelected();
    void OnToolSizeButtonClicked(UIElement& /*sender*/) { ToggleSize(); }
    void Raise(std::string_view name);

    ObjectToolsManager* _objectToolsManager = nullptr;
    SandboxUiStateHandler* _handler = nullptr;
    /// A list of `ToolItemViewModel`s for each group.
    std::map<ToolType, DataRef> _toolItemViewModels;
    bool _lockGroup = false;
};

}  // namespace plonx
