/*
 * Finds the HUD element that a tour step is about and passes the work on: the GUI and its panels
 * take locks and ignore filters, the hand takes a mode and a target, and the tutorial panel takes
 * the frame and the full lock. The dot setters end in SetDot, some of them after setting a menu or
 * group lock, and a call with false undoes that lock along with the dot. SetLockUIByTime keeps a
 * single cancellation source, through which a newer lock takes over from an older one.
 */
#include "game/tutorial/game_gui_dot_mapper.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/hud/tools/tool_panel.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/objects/catalogue/object_data.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/panel/tutorial_panel.h"

namespace plonx {

GameGuiDotMapper::GameGuiDotMapper(GameGUI& gameGui, HandTutorialService& hand, TutorialPanel& panel)
    : _gameGui(gameGui), _hand(hand), _panel(panel) {}

// Inactive children are searched too, so an anchor on a switched-off node is still found.
RedDotPlacement* GameGuiDotMapper::DotOf(const ListViewItem* cell) {
    return cell ? cell->GetNode().GetComponentInChildren<RedDotPlacement>(Inactive::Include) : nullptr;
}

// A cell without an anchor gets neither hand nor frame. Switching a dot off leaves the hand's mode
// and target as they were, since the hand checks for itself whether its target dot is visible.
void GameGuiDotMapper::SetDot(ListViewItem* cell, bool isActive, HandTutorialStep handMode, bool highlight) const {
    RedDotPlacement* dot = DotOf(cell);
    if (!dot) {
        return;
    }
    dot->SetDotStatus(isActive);
    if (isActive) {
        _hand.SetHandState(handMode);
        _hand.MoveHandToPosition(dot);
    }
    if (highlight) {
        SetFadeToUIObject(&cell->GetNode(), isActive);
    }
}

// The dot comes without a frame here; SetLibraryFade sets the frame separately.
void GameGuiDotMapper::SetLibraryDot(bool isActive) const {
    SetDot(&_gameGui.GetMainMenuView(static_cast<int>(MainListViewItem::Library)), isActive, HandTutorialStep::Tap,
           false);
}

void GameGuiDotMapper::SetLibraryFade() const {
    SetFadeToUIObject(&_gameGui.GetMainMenuView(static_cast<int>(MainListViewItem::Library)).GetNode(), true);
}

void GameGuiDotMapper::SetToolDot(bool isActive) const {
    SetDot(&_gameGui.GetMainMenuView(static_cast<int>(MainListViewItem::Tools)), isActive, HandTutorialStep::Tap, true);
}

void GameGuiDotMapper::IgnoreInRootEcxept(MainListViewItem item) const {
    _gameGui.IgnoreExept(static_cast<int>(item));
}

void GameGuiDotMapper::RemoveIgnoreRoot() const {
    _gameGui.ClearIgnorance();
}

void GameGuiDotMapper::IgnoreInLibraryGroupExcept(ObjectGroup group) const {
    _gameGui.LibraryPanel->IgnoreGroupExcept(group);
}

void GameGuiDotMapper::RemoveIgnoreGroup() const {
    _gameGui.LibraryPanel->ClearIgnorance();
}

// The menu lock is set before the cell is looked up, so it changes even when the group has no
// cell.
void GameGuiDotMapper::SetLibraryGroupDot(ObjectGroup group, bool isActive) const {
    _gameGui.SetLockMenu(isActive);
    SetDot(_gameGui.LibraryPanel->GetObjectGroupView(group), isActive, HandTutorialStep::Tap, true);
}

void GameGuiDotMapper::SetLibraryGroupFade(ObjectGroup group) const {
    if (ListViewItem* cell = _gameGui.LibraryPanel->GetObjectGroupView(group)) {
        SetFadeToUIObject(&cell->GetNode(), true);
    }
}

// Drag mode makes the hand travel back and forth between the cell and a point on the screen, where
// Tap would rest on the cell. An item without a cell gets no dot, and HasItemCreated lets a caller
// test for that first.
void GameGuiDotMapper::SetObjectDot(const ObjectDataContainer& target, bool isActive) const {
    _gameGui.LibraryPanel->LockGroup(isActive);
    SetDot(_gameGui.LibraryPanel->GetItemView(target.ObjectData->Id), isActive, HandTutorialStep::Drag, true);
}

bool GameGuiDotMapper::HasItemCreated(const ObjectDataContainer& target) const {
    return _gameGui.LibraryPanel->GetItemView(target.ObjectData->Id) != nullptr;
}

void GameGuiDotMapper::SetObjectMenuDot(std::string_view functionName, bool isActive) const {
    SetDot(_gameGui.ObjectMenuPanel->GetFunctionView(functionName), isActive, HandTutorialStep::Tap, true);
}

void GameGuiDotMapper::SetFadeToObject(Node* target, bool isActive) const {
    if (isActive && target) {
        _panel.Higlite(*target, false);
    } else {
        _panel.HideHiglite();
    }
}

void GameGuiDotMapper::SetToolGroupDot(ToolType group, bool isActive) const {
    _gameGui.SetLockMenu(isActive);
    SetDot(&_gameGui.ToolPanel->GetToolViewItem(static_cast<int>(group)), isActive, HandTutorialStep::Tap, true);
}

void GameGuiDotMapper::SetTargetToolDot(const AbstractToolDataContainer& target, bool isActive) const {
    _gameGui.ToolPanel->SetLock(isActive);
    SetDot(_gameGui.ToolPanel->GetTargetToolView(target), isActive, HandTutorialStep::Tap, true);
}

bool GameGuiDotMapper::HasToolCreated(const AbstractToolDataContainer& target) const {
    return _gameGui.ToolPanel->GetTargetToolView(target) != nullptr;
}

// Drives together the two locks that SetObjectDot and SetLibraryGroupDot drive one each.
void GameGuiDotMapper::LockLibrary(bool isLocked) const {
    _gameGui.LibraryPanel->LockGroup(isLocked);
    _gameGui.SetLockMenu(isLocked);
}

void GameGuiDotMapper::SetFadeToUIObject(Node* element, bool isActive) const {
    if (!isActive || !element) {
        _panel.HideHiglite();
        return;
    }
    // A container may have no size of its own, so the walk goes on to the first rectangle with
    // both sides nonzero: among 0 by 0, 200 by 0 and 120 by 40, the third is framed.
    for (UiRect* rect : element->GetComponentsInChildren<UiRect>(Inactive::Include)) {
        if (rect->Width() != 0 && rect->Height() != 0) {
            _panel.Higlite(*rect, false);
            return;
        }
    }
    // Nothing there has an area to frame.
    _panel.HideHiglite();
}

void GameGuiDotMapper::ClearFade() const {
    _panel.HideHiglite();
}

// The old source is cancelled before it is replaced, so an older wait that ends later leaves the
// panel alone. After a lock of 10000 seconds, one of 0 seconds unlocks the panel almost at once,
// and the long one does nothing when its time is up.
Task<> GameGuiDotMapper::SetLockUIByTime(float seconds) {
    if (_lock) {
        _lock->Cancel();
    }
    _lock.emplace();
    co_await SetLock(seconds, _lock->Token());
}

// The token is held by value, so this call keeps testing its own lock after _lock has moved on to
// a newer one.
Task<> GameGuiDotMapper::SetLock(float seconds, CancellationToken token) {
    _panel.SetLock(true);
    co_await RealSeconds(seconds);
    if (!token.IsCancelled()) {
        _panel.SetLock(false);
    }
}

}  // namespace plonx
