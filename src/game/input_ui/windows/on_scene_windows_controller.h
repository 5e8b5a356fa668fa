#pragma once

#include <vector>

#include "game/input_ui/focus/hover_data.h"
#include "game/input_ui/windows/screen_window.h"

namespace engine {
class Canvas;
}

namespace plonx {

struct InputEvent;
class SupremeWindowsController;
class UIElement;
class WindowsProvider;

/// Opens and closes the screen windows of a scene. A task ends when the window's own showing or hiding does, with the
/// window, or at once with nothing when there is no such window.
class IWindowsController {
public:
    using WindowTask = Task<Ref<IScreenWindow>>;

    virtual ~IWindowsController() = default;

    /// Makes a window from the `WindowsProvider`'s template, and fails when that has none.
    virtual WindowTask CreateWindowAsync(WindowTypeEnum windowType) = 0;
    virtual WindowTask ShowWindowAsync(WindowTypeEnum windowType) = 0;
    virtual WindowTask ShowWindowAsync(Ref<IScreenWindow> window) = 0;
    virtual WindowTask HideWindowAsync(WindowTypeEnum windowType) = 0;
    virtual WindowTask HideWindowAsync(Ref<IScreenWindow> window) = 0;
    virtual Task<> DeleteWindowAsync(Ref<IScreenWindow> window) = 0;
};

/// A scene's window host. Its windows are its direct children, and the last is the topmost.
/// When it wakes it lists the screen windows among them. Only a child that is active when it starts gets its `Init` and
/// its focus list.
class OnSceneWindowsController final : public Component, public IWindowsController {
public:
    Ref<engine::Canvas> Canvas;
    /// Whether the canvas follows the scale of the interface.
    bool updateScale = true;

    Node* GetCanvasTransform() const;

    WindowTask CreateWindowAsync(WindowTypeEnum windowType) override;
    WindowTask ShowWindowAsync(WindowTypeEnum windowType) override;
    WindowTask ShowWindowAsync(Ref<IScreenWindow> window) override;
    WindowTask HideWindowAsync(WindowTypeEnum windowType) override;
    WindowTask HideWindowAsync(Ref<IScreenWindow> window) override;
    Task<> DeleteWindowAsync(Ref<IScreenWindow> window) override;

    /// The first listed screen window of a class, shown or not, or null.
    template <class T>
    T* GetActiveWindow() const {
        for (const auto& window : _screenWindowsOrderedList) {
            if (T* match = dynamic_cast<T*>(window.Get())) {
                return match;
            }
        }
        return nullptr;
    }

    // What the window stack asks. Closing windows are passed over, and a modal one hides those below from the first
    // two.

    bool ProcessEvent(const InputEvent& event) const;
    HoverDataPtr ProcessHover(Vec2 position) const;
    UIElement* GetFocusedWidget() const;
    /// The nearest element at or above the topmost graphic at a screen point, or null.
    static UIElement* GetWidgetAtPosition(Vec2 position);

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitWindows();
    void ApplyScale(float scaleFactor);
    bool IsListed(const Ref<IScreenWindow>& window) const;
    Ref<IScreenWindow> FindWindow(WindowTypeEnum windowType) const;

    WindowsProvider* _windowsProvider = nullptr;
    Ref<SupremeWindowsController> _supremeWindowsController;
    std::vector<Ref<IScreenWindow>> _screenWindowsOrderedList;
};

}  // namespace plonx
