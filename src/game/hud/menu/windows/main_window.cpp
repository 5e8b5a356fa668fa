/*
 * Shrinks the menu's strip to bare icons as soon as one of its toggles changes.
 */
#include "game/hud/menu/windows/main_window.h"

#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/ui_rect.h"

namespace plonx {

void MenuIconElements::CollapseIcon() const {
    for (const Ref<UiRect>& rect : {_border, _background}) {
        // Both rects stretch over the icon, so a zero delta gives them exactly its size.
        rect->SetSizeDelta({});
        rect->SetAnchoredPosition({});
    }
    // Collapse runs at each change of a toggle, so the label may be gone already.
    if (_text) {
        _text->Destroy();
    }
}

void MainWindow::Collapse() {
    for (const MenuIconElements& icon : _menuIcons) {
        icon.CollapseIcon();
    }
    _viewport->SetSizeDelta({VIEWPORT_WIDTH, 0});
}

void MainWindow::Awake() {
    for (const auto& toggle : _toggleGroup) {
        toggle->OnValueChanged.Subscribe(this, &MainWindow::Collapse);
    }
}

}  // namespace plonx
