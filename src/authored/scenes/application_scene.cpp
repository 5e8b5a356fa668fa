#include "authored/scenes/application_scene.h"

#include "authored/catalogue/effects/stains.h"
#include "authored/locations/packaged_presets.h"
#include "authored/scenarios/scenario_packs.h"
#include "authored/scenarios/scenario_screens.h"
#include "authored/screens/application_windows.h"
#include "authored/tutorial/tutorial_hud.h"
#include "game/app/installers/ads_installer.h"
#include "game/app/installers/analytics_installer.h"
#include "game/app/installers/content_rotation_installer.h"
#include "game/app/installers/root_systems_installer.h"
#include "game/app/installers/signals_installer.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/routines/coroutine_manager.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/windows/windows_provider.h"
#include "game/tutorial/hand/hand_tutorial_service.h"

namespace plonx {

void BuildApplicationScene(Scene& scene) {
    Container& services = scene.Services();
    Node& root = scene.AddRoot("Application");

    SignalsInstaller().Install(services);
    UiSignalsInstaller().Install(services);
    RootSystemsInstaller{
        ._coroutineManager = root.AddComponent<CoroutineManager>(),
        ._customSceneManager = root.AddComponent<CustomSceneManager>(),
        ._inputManager = root.AddComponent<InputManager>(),
        ._windowsProvider = root.AddComponent<WindowsProvider>(),
        ._decalsService = AddDecalsService(root),
        ._presetDataLibrary = PackagedPresets(),
        ._modStoreUiData = ScenarioWindows(),
    }
        .Install(services);
    ContentRotationInstaller{ScenarioPacks()}.Install(services);
    BuildApplicationWindows(root.AddChild("ApplicationWindows"));
    AnalyticsInstaller{AnalyticsSdks::Current()}.Install(services);
    AdsInstaller{root.AddChild("Consent").AddComponent<GDPRService>()}.Install(services);
    services.Bind<HandTutorialService>(tutorial::HandTemplate());
}

}  // namespace plonx
