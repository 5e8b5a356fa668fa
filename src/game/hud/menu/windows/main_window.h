#pragma once

#include <vector>

#include "game/hud/menu/windows/menu_windows.h"
#include "game/input_ui/menus/window_base.h"

namespace engine {
class UiRect;
class UiToggle;
}  // namespace engine

namespace plonx {

/// The parts of a menu icon that make it a wide button with a label.
struct MenuIconElements {
    /// Both stretch over the icon, and reach beyond it until it collapses.
    Ref<UiRect> _background;
    Ref<UiRect> _border;
    /// Optional.
    Ref<Node> _text;

    /// For good: the label is destroyed.
    void CollapseIcon() const;
};

/// The strip of toggles along the menu's edge. It never closes, and shrinks to its icons at the first use.
class MainWindow final : public menu::Window<WindowData>, public IMainWindow {
public:
    static constexpr float VIEWPORT_WIDTH = 165;

    std::vector<Ref<UiToggle>> _toggleGroup;
    std::vector<MenuIconElements> _menuIcons;
    /// Stretches from the top of the screen to its bottom.
    Ref<UiRect> _viewport;

    void Collapse() override;
    void Close() override {}

private:
    void Awake() override;
};

}  // namespace plonx
