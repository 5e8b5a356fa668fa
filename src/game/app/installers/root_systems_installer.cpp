/*
 * Fills the root container with input, windows, links, save registers, scenarios, mods and
 * accounts. Objects that were made elsewhere come in as references and are bound as instances,
 * while most other services are bound by type. Many later installers lean on these bindings: the
 * main menu resolves the scene manager, and the tutorial resolves the windows controller.
 */
#include "game/app/installers/root_systems_installer.h"

#include "engine/injection/container.h"
#include "game/app/deeplinks/deeplink_command_dispatcher.h"
#include "game/app/deeplinks/deeplink_service.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/routines/coroutine_manager.h"
#include "game/common/the.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/touch/input_v1_manager.h"
#include "game/input_ui/touch/player_hand.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/input_ui/windows/windows_manager.h"
#include "game/input_ui/windows/windows_provider.h"
#include "game/objects/decals/decals_service.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/account/discord_authorization.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/mods/mocked_bundle_loader.h"
#include "game/online/publishing/publishing_service.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/registers/preset_save_file_register.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/registers/scenario_save_file_register.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/progress/scenario_progress_service.h"
#include "game/scenarios/progress/scenario_save_service.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/scenarios/ui/result_popups.h"

namespace plonx {

void RootSystemsInstaller::Install(Container& container) const {
    // The dispatcher must exist before the service, which fires the launch link as it is made.
    container.Bind<DeeplinkCommandDispatcher>().Eager();
    container.Bind<DeeplinkService>().Eager();
    container.Bind<InputV1Manager>().Eager();
    container.Bind<PlayerHand>().Eager();
    container.BindInstance(_coroutineManager).Eager();
    container.Bind<WindowsManager>().Eager();
    // WindowsFacadeInstaller resolves this object by its own type, not as ISceneSwitcher, so both
    // ways of asking must keep working. Its Construct takes the dispatcher bound above and also
    // resolves SignalBus, which SignalsInstaller binds.
    container.BindInstance(_customSceneManager).As<ISceneSwitcher>().Eager();
    container.BindInstance(_inputManager).Eager();
    container.BindInstance(_windowsProvider).Eager();
    container.Bind<SupremeWindowsController>().Eager();
    container.Bind<SaveRegister>();
    container.Bind<ModSaveRegister>();
    // The library is passed as an argument of the binding, so the register receives it although
    // the library itself is not bound here. Of the save registers in this method, this is the only
    // one marked Eager.
    container.Bind<PresetSaveFileRegister>(_presetDataLibrary).Eager();
    container.BindInstance(_decalsService).Eager();
    container.Bind<ScenarioSaveService>();
    container.Bind<ScenarioSaveFileRegister>();
    container.Bind<ScenariosDataProvider>();
    container.Bind<ScenarioProgressService>();
    container.Bind<ScenarioLoader>();
    // The data and the factory are bound together or not at all, so whoever resolves
    // UIStoryModFactory depends on the installer having been given the data.
    if (_modStoreUiData) {
        container.BindShared(_modStoreUiData);
        container.Bind<UIStoryModFactory>().Eager();
    }
    container.Bind<UfoScenarioContainer>();
    // Code that asks for IProfileProvider gets this class. Callers that keep to the interface need
    // no change when another class is bound here; the same holds for IBundleLoader and
    // IDiscordAuthorization below.
    container.Bind<MockingProfileDataProvider>().As<IProfileProvider>();
    container.Bind<PublishingService>().Eager();
    container.Bind<BundleLoader>().As<IBundleLoader>();
    container.Bind<BundleManager>().Eager();
    container.Bind<DiscordAuthorization>().As<IDiscordAuthorization>().Eager();
    container.Bind<AuthorisationService>().Eager();
    container.Bind<TheServiceLocator>().Eager();
}

}  // namespace plonx
