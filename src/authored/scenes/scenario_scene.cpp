#include "authored/scenes/scenario_scene.h"

#include "authored/scenarios/scenario_screens.h"
#include "authored/scenes/location_scene.h"
#include "engine/injection/container.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/scenarios/scenario_daily_reward_service.h"
#include "game/scenarios/ufo/ufo_scenario.h"
#include "game/scenarios/ui/story_mod_gui.h"

namespace plonx {
namespace {

void BuildScenarioScene(Scene& scene) {
    const UiBuilder windows = BuildLocationSceneBase(scene);
    Container& services = scene.Services();

    StoryModGUI& gui = BuildStoryModHud(windows);
    services.BindInstance(gui);

    // What the daily rewards unlock in a level: everything but the rays that the level switches off.
    services.BindShared(std::make_shared<ScenarioDailyRewardService>()).As<IDailyRewardService>();

    auto& debug = scene.AddRoot("ScenarioDebug").AddComponent<ScenarioDebug>();
    debug._gameGUI = windows.Find("GameGUI").GetNode();
    for (Node* root : scene.Roots()) {
        if (root->Name() == "SaveScreens") {
            debug._saveLoadPanel = root;
        }
    }
}

}  // namespace

void BuildCowScenarioScene(Scene& scene) {
    BuildScenarioScene(scene);
    // Nothing in a level opens the joystick window again, so it has no close button.
    for (Node* root : scene.Roots()) {
        if (auto* joystick = root->GetComponentInChildren<JoystickGUI>(Inactive::Include)) {
            if (Node* close = joystick->GetNode().Find("Buttons/CloseButton")) {
                close->SetActive(false);
            }
        }
    }
}

void BuildSlingshotScenarioScene(Scene& scene) {
    BuildScenarioScene(scene);
}

}  // namespace plonx
