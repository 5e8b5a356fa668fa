#pragma once

#include <memory>
#include <string>

#include "game/common/prelude.h"
#include "game/input_ui/menus/window_type.h"

namespace plonx {

class WindowsFacade;

/// What a menu window is opened with.
struct WindowData {
    virtual ~WindowData() = default;

    /// The element to open on, such as a preset, a mod or an authorisation code from a deep link.
    std::string OpenIdElement;
};

using WindowDataPtr = std::shared_ptr<const WindowData>;

enum class ModStorePage { General = 0, LatestRelease = 1, ModeView = 2 };

struct ModStoreWindowData : WindowData {
    plonx::ModStorePage ModStorePage = plonx::ModStorePage::General;
};

struct PublishingWindowData : WindowData {
    int PageId = 0;
};

/// A window of the main menu, which is switched on and off with its node.
class WindowBase : public Component {
public:
    WindowType Type = WindowType::MainWindow;

    bool HasOpen() const { return _hasOpen; }
    /// Does nothing to a window that is open.
    virtual void Open(const WindowDataPtr& data = nullptr);
    /// Runs `OnClosed` even on a window that is closed.
    virtual void Close();

protected:
    /// Called before the node is switched on, and before it is switched off.
    virtual void OnOpened() {}
    virtual void OnClosed() {}

    /// The scene's switch between menu windows; null when it has none.
    WindowsFacade* Facade() const;

private:
    bool _hasOpen = false;
};

namespace menu {

/// A menu window that keeps its data, if that is a `T`.
template <class T>
class Window : public WindowBase {
public:
    void Open(const WindowDataPtr& data = nullptr) override {
        _windowData = std::dynamic_pointer_cast<const T>(data);
        WindowBase::Open(data);
    }

protected:
    std::shared_ptr<const T> _windowData;
};

}  // namespace menu

}  // namespace plonx
