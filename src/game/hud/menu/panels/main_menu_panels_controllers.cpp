/*
 * Wires the sandbox, preset and scenario buttons at start. The first two share OnButtonClicked,
 * which changes the window, collapses the main one and slides this panel out, and then tell the
 * picker what to list. A scenario tile hands itself to ScenarioClicked, which loads a level of its
 * kind. Construct has to run before Start, which already asks the progress service.
 */
#include "game/hud/menu/panels/main_menu_panels_controllers.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/menu/panels/scenario_panel_button.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/windows/main_window.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/progress/scenario_progress_service.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

namespace {

constexpr float SlideTime = 0.3f;
/// How far past the screen's edge the hidden panel rests.
constexpr float HiddenMargin = 200;

}  // namespace

void MainMenuPanelsControllers::SandboxClicked() {
    OnButtonClicked(WindowType::PickLocation);
    _locationWindow->NewSceneSetup();
}

void MainMenuPanelsControllers::PresetClicked() {
    OnButtonClicked(WindowType::PickLocation);
    _locationWindow->PresetsSetup();
}

void MainMenuPanelsControllers::OnButtonClicked(WindowType windowType) {
    _windowsFacade->ChangeWindow(windowType);
    _mainWindow->Collapse();
    Hide();
}

void MainMenuPanelsControllers::Hide() {
    UiRect& rect = UiRect::Of(GetNode());
    // A panel 400 wide slides to x = 400 + 200 = 600. Taking the width from the panel itself keeps
    // the target right if its size changes.
    TweenAnchoredX(rect, rect.Width() + HiddenMargin, SlideTime);
}

void MainMenuPanelsControllers::Show() {
    TweenAnchoredX(UiRect::Of(GetNode()), 0, SlideTime);
}

void MainMenuPanelsControllers::Construct(Container& container) {
    _windowsFacade = container.Resolve<WindowsFacade>();
    _locationWindow = container.Resolve<PickLocationWindow>();
    _mainWindow = container.Resolve<MainWindow>();
    container.Fill(_scenarioLoader, _scenarioProgressService);
}

void MainMenuPanelsControllers::ScenarioClicked(ScenarioPanelButton& scenarioPanelButton) {
    // Asked again at each press, since the answer given to the tile in Start may have grown old.
    if (_scenarioProgressService->IsScenarioFinished(scenarioPanelButton.ScenarioType)) {
        ShakeButton(scenarioPanelButton.GetNode());
        return;
    }
    // Logged before the load begins, so a load that fails is counted too.
    AnalyticsManager::LogScenarioRunpoint("hub_tiles");
    LogFailure(RunOwner(), _scenarioLoader->LoadLastOpenedScenarioLevel(scenarioPanelButton.ScenarioType));
}

void MainMenuPanelsControllers::Start() {
    _sandboxButton->OnClick.Subscribe(this, &MainMenuPanelsControllers::SandboxClicked);
    _presetsButton->OnClick.Subscribe(this, &MainMenuPanelsControllers::PresetClicked);
    for (const Ref<ScenarioPanelButton>& tile : _scenarioButtons) {
        // The callback holds a bare pointer to this panel, so the tiles must not be pressed after
        // it has gone.
        tile->Init(_scenarioProgressService->IsScenarioFinished(tile->ScenarioType),
                   [this](ScenarioPanelButton& pressed) { ScenarioClicked(pressed); });
    }
}

}  // namespace plonx
