/*
 * Assembles a location scene in two layers. The base builds what the sandbox and the scenario
 * levels share: data, object services, stage, weapons, input, tools and the windows under one
 * host. The sandbox layer then adds daily rewards, the guided tour, the welcome dialog and its own
 * lock. The host returned by the base is the link between them, since later steps find windows
 * under it by name.
 */
#include "authored/scenes/location_scene.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/collision_matrix.h"
#include "authored/catalogue/consumables.h"
#include "authored/locations/terrain.h"
#include "authored/scenes/location_functions.h"
#include "authored/scenes/location_input.h"
#include "authored/scenes/location_saves.h"
#include "authored/scenes/location_stage.h"
#include "authored/scenes/location_tools.h"
#include "authored/scenes/location_weapons.h"
#include "authored/screens/ads/ads_hud.h"
#include "authored/screens/ads/consumable_screens.h"
#include "authored/screens/ads/ticket_screens.h"
#include "authored/screens/equipment/equipment_window.h"
#include "authored/screens/hud/aim_gauge.h"
#include "authored/screens/hud/hud.h"
#include "authored/screens/joystick/joystick_window.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/rewards/daily_rewards.h"
#include "authored/screens/settings/settings_popup.h"
#include "authored/tutorial/onboarding.h"
#include "authored/tutorial/tutorial_hud.h"
#include "game/ads/availability/object_availability_service.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/tickets/tickets_window.h"
#include "game/app/installers/ads_installer.h"
#include "game/app/installers/daily_reward_installer.h"
#include "game/app/installers/data_libraries_installer.h"
#include "game/app/installers/hud_installer.h"
#include "game/app/installers/objects_lifecycle_services_installer.h"
#include "game/app/installers/time_management_services_installer.h"
#include "game/app/installers/tutorial_installers.h"
#include "game/app/installers/windows_controller_installer.h"
#include "game/content/explosions/explosion_service.h"
#include "game/hud/aiming/weapon_aim_panel.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/panel/tutorial_panel.h"
#include "game/tutorial/welcome_popup.h"

namespace plonx {

// The order matters in several places below, because some builders look up what earlier ones have
// bound in the container or placed under the window host.
UiBuilder BuildLocationSceneBase(Scene& scene) {
    Container& services = scene.Services();

    ApplyCollisionMatrix();
    DataLibrariesInstaller{Catalogue(), GridStepChoices()}.Install(services);
    // The location builder is made here, ahead of BuildLocationStage, because this installer needs
    // its address.
    ObjectsLifecycleServicesInstaller{
        ._locationBuilder = &AddLocationBuilder(scene),
        .ExplosionService = &scene.AddRoot("Explosions").AddComponent<ExplosionService>(),
        .rewindService = &scene.AddRoot("Rewind").AddComponent<RewindService>(),
    }
        .Install(services);
    // The stage comes before the weapons: the aiming line resolves the Camera from the container
    // while it is being built, and the stage is what installs that camera.
    BuildLocationStage(scene);
    BuildLocationWeapons(scene);
    BuildLocationInput(scene);
    BuildLocationTools(scene);

    const UiBuilder windows = widgets::WindowHost(scene.AddRoot("Windows"));
    auto& windowsFacade = scene.AddRoot("WindowsFacade").AddComponent<WindowsFacade>();
    // What a ticket counter in a location's popups opens.
    windowsFacade._windows.emplace_back(BuildTicketsWindow(windows));
    // The tickets window is already in the facade at this point, so the controller is installed
    // with a filled list.
    WindowsControllerInstaller{windows.Get<OnSceneWindowsController>(), &windowsFacade}.Install(services);
    HudInstaller{BuildHud(windows)}.Install(services);
    services.BindInstance(BuildAimGauge(windows));
    BuildSettingsPopup(windows);
    BuildLocationFunctions(scene, windows);
    services.BindInstance(BuildEquipmentWindow(windows));
    BuildJoystickWindow(windows);
    // Adds the SaveScreens root, which the scenario scenes later search for by that name.
    BuildLocationSaves(scene, windows);
    // Built here but installed by the callers, which find it under the host by the name
    // RewardScroller.
    BuildRewardScroller(windows);
    BuildLockedDependenciesPopup(windows);
    BuildNotEnoughItemsPopup(windows);
    auto& consumables = scene.AddRoot("ConsumableObjects").AddComponent<ConsumableObjectsManager>();
    // The library is assigned before the manager is bound, so whoever resolves it gets one that is
    // already filled.
    consumables.consumableObjectsLibrary = ConsumableObjects();
    services.BindInstance(consumables);
    services.Bind<ObjectAvailabilityService>();
    TimeManagementServicesInstaller{scene.AddRoot("Time").AddComponent<TimeScaleService>()}.Install(services);
    // BuildAdsHud looks for GameGUI/Panels/Controls under the host, so it has to come after the
    // HUD has been built.
    AdsUIInstaller{BuildAdsHud(windows)}.Install(services);
    BuildAdAbsentController(windows);
    return windows;
}

// Adds to the shared base what belongs to the sandbox alone. The scenario scenes call the base
// directly and so get neither the tour nor this welcome dialog.
void BuildLocationScene(Scene& scene) {
    const UiBuilder windows = BuildLocationSceneBase(scene);
    Container& services = scene.Services();
    // Left out of the base because the settings differ: a scenario passes _isScenario as true,
    // while the sandbox keeps the default. The lookup goes by node name, so the scroller cannot be
    // renamed without changing this line and its twin in the scenario scene.
    DailyRewardInstaller{._dailyRewardHolder = DailyRewardCalendar(),
                         ._rewardScroller = &windows.Find("RewardScroller").Get<RewardScroller>()}
        .Install(services);
    // Over all the windows that the tour points into.
    services.BindInstance(tutorial::BuildTutorialPanel(windows));
    services.BindInstance(tutorial::BuildGuide(windows));
    DudeTutorialDataInstaller{tutorial::GuideLines()}.Install(services);
    FactoriesInstaller{OnboardingScript(), &windows.Get<UiRect>()}.Install(services);
    // The dialog is neither kept nor bound here; it stays reachable through the window host.
    widgets::Dialog<WelcomePopup>(windows, "WelcomePopup", WelcomeQuestion, "Continue", "Skip");
    // The counterpart of ScenarioLockInstaller. A scene gets one of the two, which is why the base
    // installs neither.
    SandboxLockInstaller{._hasInteraption = true}.Install(services);
}

}  // namespace plonx
