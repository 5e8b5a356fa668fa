#pragma once

#include <string_view>

#include "game/common/prelude.h"
#include "game/tutorial/hand/hand_tutorial_step.h"

namespace engine {
class UiRect;
}

namespace plonx {

class AbstractToolDataContainer;
class GameGUI;
class HandTutorialService;
class ListViewItem;
class ObjectDataContainer;
class RedDotPlacement;
class TutorialPanel;
enum class MainListViewItem;
enum class ObjectGroup;
enum class ToolType;

/// How the tour acts on the HUD: it finds the element that a step is about, puts a dot and the hand on it, frames
/// it, narrows what answers touches, and locks the whole interface for a while.
class GameGuiDotMapper final : public Object {
public:
    GameGuiDotMapper(GameGUI& gameGui, HandTutorialService& hand, TutorialPanel& panel);

    void SetLibraryDot(bool isActive) const;
    void SetLibraryFade() const;
    void SetToolDot(bool isActive) const;
    void IgnoreInRootEcxept(MainListViewItem item) const;
    void RemoveIgnoreRoot() const;
    void IgnoreInLibraryGroupExcept(ObjectGroup group) const;
    void RemoveIgnoreGroup() const;
    void SetLibraryGroupDot(ObjectGroup group, bool isActive) const;
    void SetLibraryGroupFade(ObjectGroup group) const;
    void SetObjectDot(const ObjectDataContainer& target, bool isActive) const;
    bool HasItemCreated(const ObjectDataContainer& target) const;
    void SetObjectMenuDot(std::string_view functionName, bool isActive) const;
    void SetFadeToObject(Node* target, bool isActive) const;
    void SetToolGroupDot(ToolType group, bool isActive) const;
    void SetTargetToolDot(const AbstractToolDataContainer& target, bool isActive) const;
    bool HasToolCreated(const AbstractToolDataContainer& target) const;
    void LockLibrary(bool isLocked) const;
    /// Frames the first rectangle at or below the element whose sides are both more than nothing.
    void SetFadeToUIObject(Node* element, bool isActive) const;
    void ClearFade() const;
    /// Blocks every touch for a while. The latest lock decides when the block goes.
    Task<> SetLockUIByTime(float seconds);
    Task<> SetLock(float seconds, CancellationToken token);

    /// The dot anchor of a cell, or null.
    static RedDotPlacement* DotOf(const ListViewItem* cell);

private:
    /// Dot on or off; when on, the hand points at it in this mode. Without a cell only the locks change.
    void SetDot(ListViewItem* cell, bool isActive, HandTutorialStep handMode, bool highlight) const;

    GameGUI& _gameGui;
    HandTutorialService& _hand;
    TutorialPanel& _panel;
    std::optional<CancellationSource> _lock;
};

}  // namespace plonx
