/*
 * Turns requests by name into touches on the HUD. A cell is looked up by its view model, `Choose`
 * opens the tab, group or folder on the way to it unless it is selected already, and `Reveal`
 * scrolls until the cell can be touched. Each tap is followed by a wait, because the next lookup
 * or touch relies on panels that have stopped moving. A lookup that finds nothing gives null,
 * which `Found` turns into the exception.
 */
#include "support/hud_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer/raycast.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/tools/tool_panel.h"
#include "game/hud/tools/tool_view_item.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {

namespace {

/// Longer than any panel's wait and slide together.
constexpr float SettleSeconds = 0.75f;
constexpr float SlideSeconds = 0.1f;
// Bounds `Reveal`, so a cell that never comes to the top ends in an exception and not in an
// endless loop.
constexpr int MaxScrolls = 40;

template <class T>
T& Found(T* match, std::string_view name) {
    if (!match) {
        throw std::runtime_error(fmt::format("The HUD does not offer \"{}\"", name));
    }
    return *match;
}

// A name that the catalogue's groups do not hold is taken for a custom construction. A misspelt
// one is therefore reported only by `ShowItem`, after that group has been opened.
ObjectGroup GroupOf(std::string_view item) {
    for (const GameShortcuts::LibraryItem& entry : GameShortcuts::LibraryItems()) {
        if (entry.Data->Name == item) {
            return entry.Group;
        }
    }
    return ObjectGroup::CustomConstruction;
}

// Looks into the folder's data and not at cells, so a function is found while its folder is still
// closed.
bool HoldsFunction(const ObjectMenuButtonViewModel& folder, std::string_view function) {
    return std::ranges::any_of(folder.Model.As<DataList>()->Items, [function](const DataRef& entry) {
        return entry.As<ObjectMenuItemViewModel>()->Model->Name == function;
    });
}

}  // namespace

GameGUI& HudPlayer::Gui() {
    return Scenes::Active().Services().Resolve<GameGUI>();
}

void HudPlayer::Open(MainListViewItem entry) {
    Choose(*Gui().MainListView, &Gui().GetMainMenuView(static_cast<int>(entry)));
}

void HudPlayer::OpenGroup(ObjectGroup group) {
    Open(MainListViewItem::Library);
    Choose(*Gui().LibraryPanel->LibraryGroup, Gui().LibraryPanel->GetObjectGroupView(group));
}

// The group has to be open before the search, as the cells of the item list are those of the
// chosen group.
ListViewItem& HudPlayer::ShowItem(std::string_view item) {
    OpenGroup(GroupOf(item));
    const ListView& list = *Gui().LibraryPanel->LibraryItems;
    ListViewItem& cell =
        Found(list.FindItem<LibraryItemViewModel>([item](const auto& model) { return model.Text == item; }), item);
    Reveal(list, cell);
    return cell;
}

void HudPlayer::CarryOut(std::string_view item, Vec2 screenPoint) {
    // `ShowItem` may scroll the list, so the cell's middle is read only after it has returned.
    const Vec2 start = ShowItem(item).RectTransform().WorldCenter();
    _player.Down(0, start);
    // Straight out at first: a steep start would scroll the list.
    _player.Slide(0, start + Vec2(40, 0), SlideSeconds / 2);
    _player.Slide(0, screenPoint, SlideSeconds);
}

// The object is picked up from the "DraggedObjects" root while finger 0 still holds it, so the
// search must come before the finger lifts.
ObjectController& HudPlayer::DragOut(std::string_view item, Vec2 worldPoint) {
    CarryOut(item, _player.ToScreen(worldPoint));
    const std::vector<Node*>& roots = Scenes::Active().Roots();
    const auto carrier = std::ranges::find(roots, "DraggedObjects", &Node::Name);
    auto* object = carrier != roots.end() ? (*carrier)->GetComponentInChildren<ObjectController>() : nullptr;
    _player.Up(0);
    _player.RunFrames(1);
    // Tested only now, so that a failed drag does not leave the finger down.
    return Found(object, item);
}

// The tool is found in the data before anything is tapped, so an unknown name leaves the HUD as it
// was. The library's type then also picks the group to open.
void HudPlayer::PickTool(std::string_view tool) {
    const ToolPanel& panel = *Gui().ToolPanel;
    for (const auto& [type, library] : Gui().ObjectToolsLibrariesContainer->DataLibrariesDictionary()) {
        const auto entry = std::ranges::find(library->Tools, tool, &AbstractToolDataContainer::Name);
        if (entry != library->Tools.end()) {
            Open(MainListViewItem::Tools);
            Choose(*panel.ToolGroup, &panel.GetToolViewItem(static_cast<int>(type)));
            Tap(*panel.ToolItems, Found(panel.GetTargetToolView(**entry), tool));
            return;
        }
    }
    throw std::runtime_error(fmt::format("There is no tool \"{}\"", tool));
}

void HudPlayer::LeaveToolMode() {
    _player.Tap("ExitToolModeButton");
    // The HUD's own duration for the move, with a little time to spare.
    _player.Wait(Gui().ToolMoveShowHideDuration + SlideSeconds);
}

void HudPlayer::Select(ObjectController& object) {
    const auto* ragdoll = object.As<RagdollController>();
    _player.Tap(_player.ToScreen((ragdoll ? ragdoll->GetFollowPoint() : object.GetNode()).Position()));
    _player.Wait(SettleSeconds);
}

// A function on the quick menu itself is tapped at once. Otherwise its folder is opened first, and
// only then is the cell looked up among the folder's items.
void HudPlayer::PressFunction(std::string_view function) {
    const ObjectMenuPanel& menu = *Gui().ObjectMenuPanel;
    if (const ListViewItem* cell = menu.GetFunctionView(function)) {
        Tap(*menu.QuickMenuItems, *cell);
        return;
    }
    const ListViewItem* folder = menu.QuickMenuItems->FindItem<ObjectMenuButtonViewModel>(
        [function](const auto& model) { return HoldsFunction(model, function); });
    Choose(*menu.QuickMenuItems, &Found(folder, function));
    const ListViewItem* cell = menu.ObjectMenuItems->FindItem<ObjectMenuItemViewModel>(
        [function](const auto& entry) { return entry.Model->Name == function; });
    Tap(*menu.ObjectMenuItems, Found(cell, function));
}

Vec2 HudPlayer::Reveal(const ListView& list, const ListViewItem& cell) {
    for (int scrolls = 0; scrolls < MaxScrolls; ++scrolls) {
        const Vec2 middle = cell.RectTransform().WorldCenter();
        // A list without a scroll view cannot be moved, so its cell is taken as it lies. Elsewhere
        // the cell must be the topmost graphic at its middle, so one that is clipped or covered
        // does not count as shown.
        if (!list.ScrollRect || TopGraphicAt(middle) == &cell.GetNode()) {
            return middle;
        }
        const auto corners = list.ScrollRect->Viewport->WorldCorners();
        const Rect view{corners[0], corners[2]};
        const Vec2 reach = view.Extents() * 0.9f;
        _player.Down(0, view.Center());
        // Drags the cell towards the viewport's centre, by no more than the reach. With the centre
        // at 300, a reach of 180 and the cell at 700, the finger goes from 300 to 120 and the cell
        // comes to about 520; the next rounds do the rest.
        _player.Slide(0, view.Center() + glm::clamp(view.Center() - middle, -reach, reach), SlideSeconds);
        // A finger that rests before it lifts leaves the list no momentum.
        _player.Wait(SettleSeconds);
        _player.Up(0);
        _player.Wait(SettleSeconds);
    }
    throw std::runtime_error("The list does not scroll to " + cell.GetNode().Path());
}

void HudPlayer::Tap(const ListView& list, const ListViewItem& cell) {
    _player.Tap(Reveal(list, cell));
    _player.Wait(SettleSeconds);
}

// A null cell throws under the list's own name, and this test comes before the cell is
// dereferenced. A selected entry is not tapped again.
void HudPlayer::Choose(const ListView& list, const ListViewItem* cell) {
    if (list.SelectedItem() != &Found(cell, list.GetNode().Name())) {
        Tap(list, *cell);
    }
}

}  // namespace plonx
