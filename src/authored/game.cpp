/*
 * Ties each scene name to the function that builds the scene, so that a scene can then be asked
 * for by name alone. Project settings are set up before anything is registered. The boot scene is
 * loaded last, because its name has to be registered by the time LoadNow looks for it.
 */
#include "authored/game.h"

#include "authored/scenes/application_scene.h"
#include "authored/scenes/consent_scene.h"
#include "authored/scenes/loading_scene.h"
#include "authored/scenes/location_scene.h"
#include "authored/scenes/main_menu_scene.h"
#include "authored/scenes/scenario_scene.h"
#include "game/app/installers/project_settings_installer.h"
#include "game/app/scenes/custom_scene_manager.h"

namespace plonx {

void StartGame() {
    ProjectSettingsInstaller::Init();
    Scenes::RegisterPersistent(BuildApplicationScene);
    Scenes::Register(CustomSceneManager::LoadingScreenName, BuildLoadingScene);
    Scenes::Register(CustomSceneManager::GdprName, BuildConsentScene);
    Scenes::Register(CustomSceneManager::MainMenuName, BuildMainMenuScene);
    Scenes::Register(SandboxSceneName, BuildLocationScene);
    Scenes::Register(CowScenarioSceneName, BuildCowScenarioScene);
    Scenes::Register(SlingshotScenarioSceneName, BuildSlingshotScenarioScene);
    Scenes::Register(CustomSceneManager::BootName, BuildBootScene);
    Scenes::LoadNow(CustomSceneManager::BootName);
}

}  // namespace plonx
