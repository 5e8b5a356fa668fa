#pragma once

#include <vector>

#include "game/common/prelude.h"
#include "game/input_ui/menus/window_type.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

class MainWindow;
class PickLocationWindow;
class ScenarioLoader;
class ScenarioPanelButton;
class ScenarioProgressService;
class WindowsFacade;

/// The panel of quick entries at the right of the main menu. It slides out of the way of other windows.
class MainMenuPanelsControllers final : public Component {
public:
    Ref<UiButton> _sandboxButton;
    Ref<UiButton> _presetsButton;
    std::vector<Ref<ScenarioPanelButton>> _scenarioButtons;

    void SandboxClicked();
    void PresetClicked();
    /// Starts the next level of the tile's kind, unless the kind is finished.
    void ScenarioClicked(ScenarioPanelButton& scenarioPanelButton);
    /// What a press on a finished kind does: nothing yet.
    void ShakeButton(Node& /*target*/) {}
    void OnButtonClicked(WindowType windowType);

    void Hide();
    void Show();

private:
    void Construct(Container& container) override;
    void Start() override;

    Ref<WindowsFacade> _windowsFacade;
    Ref<PickLocationWindow> _locationWindow;
    Ref<MainWindow> _mainWindow;
    ScenarioLoader* _scenarioLoader = nullptr;
    ScenarioProgressService* _scenarioProgressService = nullptr;
};

}  // namespace plonx
