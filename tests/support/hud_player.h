#pragma once

#include <string_view>

#include "game/hud/sandbox_ui_state_handler.h"

namespace plonx {

class GameGUI;
class ListView;
class ListViewItem;
class ObjectController;
class Player;

/// Works a location's HUD with a real finger, scrolling its lists as far as need be. Each call returns when what it
/// set sliding has come to rest, and throws `std::runtime_error` when it cannot be done.
class HudPlayer {
public:
    explicit HudPlayer(Player& player) : _player(player) {}

    /// The HUD of the open location.
    static GameGUI& Gui();

    /// Taps the entry of the main list, unless it is open already.
    void Open(MainListViewItem entry);
    /// Opens the library at the group.
    void OpenGroup(ObjectGroup group);
    /// Opens the library at the item or the construction of that name, and returns its cell.
    ListViewItem& ShowItem(std::string_view item);
    /// Drags the item out to a point of the screen, and leaves finger 0 down there.
    void CarryOut(std::string_view item, Vec2 screenPoint);
    /// Drags the item out and lets it go at a point of the world. Returns the first object that it placed.
    ObjectController& DragOut(std::string_view item, Vec2 worldPoint);

    /// Enters tool mode with the tool of that name.
    void PickTool(std::string_view tool);
    void LeaveToolMode();

    /// Taps the object's main body, which opens its menu.
    void Select(ObjectController& object);
    /// Taps a function of the open menu by its name, in its folder if it is in one.
    void PressFunction(std::string_view function);

    /// Scrolls the list until the cell is in view, and returns its middle on the screen.
    Vec2 Reveal(const ListView& list, const ListViewItem& cell);
    void Tap(const ListView& list, const ListViewItem& cell);

private:
    void Choose(const ListView& list, const ListViewItem* cell);

    Player& _player;
};

}  // namespace plonx
