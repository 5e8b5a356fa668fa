/*
 * Drives a whole game run through simulated taps and frame stepping. Launch hands the player a
 * start callback and restarts it; the other steps then act on the run in progress. Steps that
 * change the scene wait for loading to end, so the next tap meets a finished scene.
 */
#include "harness/game_journey.h"

#include <algorithm>

#include "authored/locations/location_library.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"

namespace plonx {

void GameJourney::Launch() {
    _player.Options().Start = [this] {
        _events.Install();
        // The preferences and `_prepare` come before StartGame, so the game's start code already
        // sees them.
        Preferences::SetInt("PrivacyAccepted", 1);
        Preferences::SetInt("TUTORIALENDEDKEY", 1);
        Preferences::SetInt("TutorialFinishedKey", 1);
        _prepare();
        StartGame();
    };
    _player.Restart();
    FinishLoading();
}

void GameJourney::Choose(std::string_view label) {
    _player.Tap(label);
    _player.Wait(0.7f);
}

void GameJourney::FinishLoading() {
    // IsReady is tested first, so the scene manager is not asked for until the game is ready.
    _player.WaitUntil([] { return The::IsReady() && !The::CustomSceneManager().IsLoading(); });
    _player.RunFrames(5);
}

void GameJourney::PlayCowLevel(const std::string& levelId) {
    Container& app = Scenes::Persistent().Services();
    const auto level = app.Resolve<ScenariosDataProvider>().GetConcreteScenarioData(levelId, ScenarioType::Cow);
    // An id that the provider does not know throws here, before any loading starts.
    if (!level) {
        throw std::runtime_error("No saucer level " + levelId);
    }
    _player.Await(app.Resolve<ScenarioLoader>().LoadScenarioLevel(*level));
    FinishLoading();
    _player.RunFrames(2);
}

void GameJourney::EnterLocation() {
    Choose("Sandbox");
    Choose(LocationLibrary()->DataContainers.front()->Data->Name);
    FinishLoading();
}

void GameJourney::LeaveLocation() {
    OpenSettings();
    Choose("Main menu");
    Choose("Yes");
    FinishLoading();
}

bool GameJourney::Shows(std::string_view words) {
    // A case-sensitive substring match: "Main" finds "Main menu", and empty words match any text
    // at all.
    return std::ranges::any_of(Scenes::FindComponents<UiText>(),
                               [words](const UiText* text) { return text->Text().find(words) != std::string::npos; });
}

}  // namespace plonx
