/*
 * Builds the scenario levels on top of the shared location base. BuildScenarioScene adds the story
 * HUD, the rewards in scenario mode, the scenario lock and a debug component; the cow level then
 * adds its tutorial and welcome dialog, while the slingshot level uses the result as it is.
 */
#include "authored/scenes/scenario_scene.h"

#include "authored/scenarios/scenario_screens.h"
#include "authored/scenes/location_scene.h"
#include "authored/screens/rewards/daily_rewards.h"
#include "engine/injection/container.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/app/installers/ads_installer.h"
#include "game/app/installers/daily_reward_installer.h"
#include "game/app/installers/tutorial_installers.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/scenarios/ui/story_mod_gui.h"

namespace plonx {
namespace {

/// Answered once per installation.
constexpr const char* CowWelcomeKey = "CowWelcomeShowed";

UiBuilder BuildScenarioScene(Scene& scene) {
    const UiBuilder windows = BuildLocationSceneBase(scene);
    Container& services = scene.Services();

    StoryModGUI& gui = BuildStoryModHud(windows);
    services.BindInstance(gui);

    // What the daily rewards unlock in a level: everything but the rays that the level switches off.
    DailyRewardInstaller{._dailyRewardHolder = DailyRewardCalendar(),
                         ._rewardScroller = &windows.Find("RewardScroller").Get<RewardScroller>(),
                         ._isScenario = true}
        .Install(services);

    ScenarioLockInstaller{}.Install(services);

    auto& debug = scene.AddRoot("ScenarioDebug").AddComponent<ScenarioDebug>();
    // The game's HUD is a window and is found under the host, but the save screens are on a root
    // node of their own, so the loop below has to search the scene's roots by name. If no root
    // matches, the panel reference is left unset.
    debug._gameGUI = windows.Find("GameGUI").GetNode();
    for (Node* root : scene.Roots()) {
        if (root->Name() == "SaveScreens") {
            debug._saveLoadPanel = root;
        }
    }
    return windows;
}

}  // namespace

void BuildCowScenarioScene(Scene& scene) {
    const UiBuilder windows = BuildScenarioScene(scene);
    // Inactive nodes are included because the joystick window may be closed at this moment. The
    // result is dereferenced directly, so the shared base must have built that window.
    auto& joystick = *scene.FindComponent<JoystickGUI>(Inactive::Include);
    // Nothing in a level opens the joystick window again, so it has no close button.
    if (Node* close = joystick.GetNode().Find("Buttons/CloseButton")) {
        close->SetActive(false);
    }
    BuildCowTutorial(windows, joystick);
    // The key identifies this welcome, so changing its text would make the dialog count as
    // unanswered again.
    WelcomeInstaller{._dialogGUI = &BuildCowWelcome(windows), ._key = CowWelcomeKey}.Install(scene.Services());
}

// The returned window host is not needed, as this level adds no windows of its own.
void BuildSlingshotScenarioScene(Scene& scene) {
    BuildScenarioScene(scene);
}

}  // namespace plonx
