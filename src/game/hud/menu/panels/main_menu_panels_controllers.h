#pragma once

#include "game/common/prelude.h"
#include "game/input_ui/menus/window_type.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

class MainWindow;
class PickLocationWindow;
class WindowsFacade;

/// The panel of quick entries at the right of the main menu. It slides out of the way of other windows.
class MainMenuPanelsControllers final : public Component {
public:
    Ref<UiButton> _sandboxButton;
    Ref<UiButton> _presetsButton;

    void SandboxClicked();
    void PresetClicked();
    void OnButtonClicked(WindowType windowType);

    void Hide();
    void Show();

private:
    void Construct(Container& container) override;
    void Start() override;

    Ref<WindowsFacade> _windowsFacade;
    Ref<PickLocationWindow> _locationWindow;
    Ref<MainWindow> _mainWindow;
};

}  // namespace plonx
