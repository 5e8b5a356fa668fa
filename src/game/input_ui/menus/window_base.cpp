/*
 * Keeps a window's open flag and its node's active state in step.
 */
#include "game/input_ui/menus/window_base.h"

#include "engine/injection/container.h"
#include "engine/scene/scene.h"

namespace plonx {

void WindowBase::Open(const WindowDataPtr&) {
    if (_hasOpen) {
        return;
    }
    // The hook runs before the flag changes, so `HasOpen()` is still false inside it.
    OnOpened();
    _hasOpen = true;
    GetNode().SetActive(true);
}

void WindowBase::Close() {
    OnClosed();
    _hasOpen = false;
    GetNode().SetActive(false);
}

WindowsFacade* WindowBase::Facade() const {
    return GetNode().GetScene()->Services().TryResolve<WindowsFacade>();
}

}  // namespace plonx
