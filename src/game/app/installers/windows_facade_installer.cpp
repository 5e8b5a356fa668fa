/*
 * Binds the windows and panels of the main menu and the factory for running links, then makes the
 * update checker by hand and starts it.
 */
#include "game/app/installers/windows_facade_installer.h"

#include "game/app/deeplinks/deeplink_command_executor.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/app/updates/update_checker.h"
#include "game/hud/menu/panels/main_menu_panels_controllers.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/windows/main_window.h"

namespace plonx {

void WindowsFacadeInstaller::Install(Container& container) const {
    container.BindInstance(_mainWindow).As<IMainWindow>();
    container.BindInstance(_pickLocationWindow);
    container.BindInstance(_mainMenuPanel);
    container.Bind<DeeplinkCommandExecutor::Factory>().Eager();

    // CustomSceneManager is resolved on the spot, so the binding from RootSystemsInstaller must
    // already be in reach.
    const auto updateChecker = std::make_shared<UpdateChecker>(_confirmationPopup, _backImage,
                                                               container.Resolve<CustomSceneManager>(), _canvasRoot);
    // Init comes before the binding, so whoever resolves IForcedUpdatePopup gets a checker on
    // which it has already run.
    updateChecker->Init();
    container.BindShared(updateChecker).As<IForcedUpdatePopup>();
}

}  // namespace plonx
