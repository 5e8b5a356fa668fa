/*
 * Runs the choice of a tool in two steps, group and then tool. A new data context builds the view
 * models for the groups and, per group, a list of tools kept in `_toolItemViewModels`. Selecting a
 * group starts the `ShowGroup` routine, which slides out the old tools and fills `ToolItems`;
 * selecting a tool hands it to the tools manager and may replace the lists with the exit button.
 * `CurrentTool` is null while no group is open, and this decides how the next one opens.
 */
#include "game/hud/tools/tool_panel.h"

#include <array>

#include "engine/injection/container.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/hud/tools/tool_view_item.h"

namespace plonx {

namespace {

/// What the size button shows for each group, in the order of `ToolType`.
constexpr std::array GroupNames{"Cleaning", "Binding", "Conductors", "Magic Tap", "Scene"};

}  // namespace

ToolPanel::ToolPanel() {
    Handles("OnSelectionChanged", &ToolPanel::OnSelectionChanged);
    Handles("OnToolSizeButtonClicked", &ToolPanel::OnToolSizeButtonClicked);
}

void ToolPanel::CloseListView() {
    CloseItems(SizeButtonViewModel->IsFullSize());
    CurrentTool = nullptr;
    ToolGroup->SetSelectedIndex(-1);
    HideBorder();
}

void ToolPanel::ExitToolMode(UIElement& /*sender*/) {
    // The default tool comes back through this deselection: `OnToolSelected` finds no item and
    // resets the manager.
    ToolItems->SetSelectedIndex(-1);
    ToolGroup->SetSelectedIndex(-1);
    ToolGroup->SetVisible(true);
    Raise("ToolModeDisable");
}

void ToolPanel::ExitToolMode() {
    _objectToolsManager->ResetToDefaultTool();
}

ListViewItem& ToolPanel::GetToolViewItem(int toolType) const {
    // The type's number is used as the index of the cell, so the cells must be in the order of
    // `ToolType`; `at` throws if there is none.
    return *ToolGroup->List().at(static_cast<std::size_t>(toolType));
}

ListViewItem* ToolPanel::GetTargetToolView(const AbstractToolDataContainer& target) const {
    const std::string name = target.AbstractToolData()->Name;
    return ToolItems->FindItem<ToolItemViewModel>([&name](const auto& tool) { return tool.Text() == name; });
}

void ToolPanel::Construct(Container& container) {
    SidePanel::Construct(container);
    container.Fill(_objectToolsManager, _handler);
}

void ToolPanel::OnDataContextChanged() {
    const auto catalogue = DataContextAs<ObjectToolsLibrariesContainer>();
    if (!catalogue) {
        return;
    }
    // One size model is shared by the button and by the tools of all groups, so the size has a
    // single source.
    SizeButtonViewModel = std::make_shared<plonx::SizeButtonViewModel>(ToolFullSizeSprite, ToolShortSizeSprite);
    ToolSizeButton->SetDataContext(SizeButtonViewModel);

    std::vector<std::shared_ptr<ToolGroupViewModel>> groups;
    for (const auto& [type, library] : catalogue->DataLibrariesDictionary()) {
        groups.push_back(std::make_shared<ToolGroupViewModel>(library->UiSprite, type, library->PathForTutorial));
        std::vector<std::shared_ptr<ToolItemViewModel>> tools;
        for (const ToolDataContainerPtr& tool : library->GetAllData()) {
            tools.push_back(std::make_shared<ToolItemViewModel>(tool, SizeButtonViewModel));
        }
        // Each list is stored under its type, which `ShowGroup` later looks up with `at`. A group
        // missing here would throw there.
        _toolItemViewModels[type] = DataRef::ListOf(tools);
    }
    ToolGroup->SetDataContext(DataRef::ListOf(groups));
    ForceCloseItems();
    CurrentTool = nullptr;
}

void ToolPanel::OnVisibleChanged() {
    if (IsVisible()) {
        // Each time the panel appears it starts from the bare list of groups, whatever state it
        // was hidden in.
        ToolItemsPanel->GetNode().SetActive(false);
        ToolGroup->SetVisible(true);
        ToolGroup->SetSelectedIndex(-1);
        ExitToolModeButton->SetVisible(false);
    }
    SidePanel::OnVisibleChanged();
}

void ToolPanel::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& e) {
    // While the group list is locked, its event is left unhandled and can travel further.
    if (e.Source == ToolGroup && !_lockGroup) {
        OnGroupSelected();
        e.Handled = true;
    } else if (e.Source == ToolItems) {
        OnToolSelected();
        e.Handled = true;
    }
}

void ToolPanel::OnGroupSelected() {
    // A group that is still waiting for its turn must not open after it has been deselected.
    StopRoutines();
    const auto group = ToolGroup->SelectedValue().As<ToolGroupViewModel>();
    _handler->SetToolGroup(group ? group->Group : ToolType::none);
    if (group) {
        CurrentViewModel = group;
        ShowGroup(group->Group);
    } else {
        CloseListView();
    }
}

Routine ToolPanel::ShowGroup(ToolType group) {
    // The cell is taken and cleared in one step. If B is picked while A is open, A slides out and
    // B waits for `GroupChangeDelay()`. If C is picked during that wait, the routine for B is
    // stopped and `CurrentTool` is already null, so C closes the items at once and waits 0
    // seconds.
    const bool wasOpen = static_cast<bool>(std::exchange(CurrentTool, nullptr));
    if (wasOpen) {
        CloseItems(SizeButtonViewModel->IsFullSize());
    } else {
        ForceCloseItems();
    }
    co_await RealSeconds(wasOpen ? GroupChangeDelay() : 0);

    // The cell is stored after the wait, so it marks a group whose tools are really being shown.
    CurrentTool = ToolGroup->SelectedItem();
    ToolItemsPanel->GetNode().SetActive(true);
    FitBorderToSize();
    ToolItems->SetDataContext(_toolItemViewModels.at(group));
    // Opening a group must not pick a tool, so the new list starts with nothing selected.
    ToolItems->SetSelectedIndex(-1);
    SizeButtonViewModel->SetText(GroupNames.at(static_cast<std::size_t>(group)));
    OpenItems(SizeButtonViewModel->IsFullSize());
}

void ToolPanel::OnToolSelected() {
    const auto item = ToolItems->SelectedValue().As<ToolItemViewModel>();
    if (!item) {
        ExitToolModeButton->SetVisible(false);
        _objectToolsManager->ResetToDefaultTool();
        return;
    }
    const ToolDataPtr tool = item->Model->AbstractToolData();
    // A tool that needs no tool mode leaves the lists open, so another can be picked straight
    // away.
    if (tool->IsToolModeRequired()) {
        ExitToolModeButton->SetDataContext(item);
        ExitToolModeButton->SetVisible(true);
        ToolGroup->SetVisible(false);
        ToolItemsPanel->GetNode().SetActive(false);
    }
    _objectToolsManager->SetActiveTool(tool);
    Raise("ToolModeEnable");
}

void ToolPanel::Raise(std::string_view name) {
    RoutedEventArgs args;
    BubbleEvent(name, args, From::Parent);
}

}  // namespace plonx
