/*
 * Keeps the list of undo items in step with the active tool: an update of its actions adds the
 * items that lack, and a change of tool gives them back to the pool. The map from action to item
 * is the state shared by both paths; it prevents doubles and tells the buttons whether the list is
 * empty. A change in an action's applied state leads to the same refresh, so caption and icon
 * follow single steps too.
 */
#include "game/hud/tools/undo_tool_panel.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/scene/node_pool.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/tools/undo_item.h"

namespace plonx {

namespace {

// At this tilt the flat list is seen from its edge and so vanishes, though its node stays active.
constexpr float EdgeOn = 90;
constexpr float FoldSeconds = 0.3f;

}  // namespace

UndoToolPanel::UndoToolPanel() {
    Handles("OnUndoAllButtonClicked", &UndoToolPanel::OnUndoAllButtonClicked);
    Handles("OnToolSizeButtonClicked", &UndoToolPanel::OnToolSizeButtonClicked);
}

void UndoToolPanel::Construct(Container& container) {
    container.Fill(_objectToolsManager, _selectionService, _cameraFollowController, _pool);
}

void UndoToolPanel::Awake() {
    _objectToolsManager->OnActiveToolPerformedActionsUpdated.Subscribe(this, &UndoToolPanel::AddNewEntries);
    _objectToolsManager->OnActiveToolChanged.Subscribe(this, &UndoToolPanel::RemoveEntries);
    SizeButtun->SetDataContext(std::make_shared<SizeButtonViewModel>(FullSprite, ShortSprite));
    RefreshButtons();
}

void UndoToolPanel::AddNewEntries() {
    for (const ToolActionPtr& action : _objectToolsManager->ActiveToolPerformedActions()) {
        // The manager's list is walked from the start on each update, so with three known actions
        // and one new, just the fourth gets an item.
        if (_spawnedUndoItemsDict.contains(action)) {
            continue;
        }
        Node& node = _pool->Take(UndoItemTemplate, {.Parent = &ScrollRect->Content->GetNode()});
        // One that is used again would otherwise stand where it stood before.
        node.SetAsLastSibling();
        auto& entry = node.RequireComponent<UndoItem>();
        entry.Initialize(action, *_objectToolsManager, *_selectionService, *ScrollRect, *_cameraFollowController);
        _spawnedUndoItemsDict.emplace(action, entry);
        action->OnAppliedStateChanged.Subscribe(this, &UndoToolPanel::RefreshButtons);
    }
    RefreshButtons();
}

void UndoToolPanel::RemoveEntries() {
    // The map is emptied before the loop, so a refresh set off while an item is let go already
    // finds an empty list.
    for (const auto& [action, entry] : std::exchange(_spawnedUndoItemsDict, {})) {
        action->OnAppliedStateChanged.Unsubscribe(this);
        entry->Dispose();
        _pool->Return(entry->GetNode());
    }
    RefreshButtons();
}

bool UndoToolPanel::IsAnyApplied() const {
    return std::ranges::any_of(_objectToolsManager->ActiveToolPerformedActions(), &ToolActionData::AppliedState);
}

void UndoToolPanel::RefreshButtons() const {
    const bool isEmpty = _spawnedUndoItemsDict.empty();
    UndoAllButton->SetDisable(isEmpty);
    SizeButtun->SetDisable(isEmpty);

    // An empty list has nothing applied either, hence the extra test. With two steps and one
    // undone the caption stays "Undo all"; with both undone it turns to "Redo all".
    const bool wouldRedo = !isEmpty && !IsAnyApplied();
    UndoAllCaption->SetText(wouldRedo ? "Redo all" : "Undo all");
    SetMirrored(*UndoAllIcon, wouldRedo);
}

void UndoToolPanel::OnUndoAllButtonClicked(UIElement& /*sender*/) {
    if (IsAnyApplied()) {
        _objectToolsManager->UndoAllToolActions();
    } else {
        _objectToolsManager->RedoAllToolActions();
    }
}

void UndoToolPanel::OnToolSizeButtonClicked(UIElement& sender) {
    const bool isOpen = _objectToolsManager->SwitchOpenStateUndoPanel();
    TweenTilt(*ScrollRect->Content, isOpen ? 0 : EdgeOn, FoldSeconds);
    if (const auto model = sender.DataContextAs<SizeButtonViewModel>()) {
        model->SetIsFullSize(isOpen);
    }
}

}  // namespace plonx
