/*
 * Chooses a scenario level, packs it into load parameters and hands them to the scene switcher.
 * The progress service names the level and the data provider finds it, and every route ends in
 * LoadScenarioLevel. Failures are thrown as exceptions to whoever awaits the task.
 */
#include "game/scenarios/loading/scenario_loader.h"

#include "game/common/scene_switcher.h"
#include "game/locations/building/location_load_params.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/saves/registers/scenario_save_file_register.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/progress/scenario_progress_service.h"

namespace plonx {

// Ends a failed task in the log instead of passing its exception on; only exceptions derived from
// std::exception are caught.
Routine LogFailure(Owner, Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

ScenarioLoader::ScenarioLoader(ScenarioSaveFileRegister& scenarioSaveFileRegister,
                               ScenariosDataProvider& scenariosDataProvider, ISceneSwitcher& customSceneManager,
                               ScenarioProgressService& scenarioProgressService)
    : _scenarioSaveFileRegister(scenarioSaveFileRegister),
      _scenariosDataProvider(scenariosDataProvider),
      _customSceneManager(customSceneManager),
      _scenarioProgressService(scenarioProgressService) {}

Task<> ScenarioLoader::LoadNextScenarioLevel(ScenarioType scenarioType) {
    std::optional<ScenarioData> level;
    if (const std::optional<std::string> id = _scenarioProgressService.GetFirstUnfinishedLevel(scenarioType)) {
        level = _scenariosDataProvider.GetConcreteScenarioData(*id, scenarioType);
    }
    // Reached when no level is unfinished, or when the unfinished one is not among the levels on
    // offer; the kind's first level is taken then.
    if (!level) {
        level = _scenariosDataProvider.GetFirstScenarioDataOfType(scenarioType);
    }
    if (!level || !level->ScenarioLocationData) {
        throw std::runtime_error(fmt::format("No level of the scenario {} can be played now", NameOf(scenarioType)));
    }
    co_await LoadScenarioLevel(std::move(*level));
}

Task<> ScenarioLoader::LoadLastOpenedScenarioLevel(ScenarioType scenarioType) {
    co_await LoadNextScenarioLevel(scenarioType);
}

Task<> ScenarioLoader::LoadScenarioLevel(ScenarioData scenarioData) {
    // Must come first, because the parameters below read UseFullPresetData through this pointer. A
    // null SaveMeta is let through, as a level may have no save.
    if (!scenarioData.ScenarioLocationData) {
        throw std::runtime_error("A scenario level without a location cannot be loaded");
    }
    LocationLoadParams params{
        .LocationData = scenarioData.ScenarioLocationData,
        .SaveMeta = scenarioData.SaveMeta,
        .SaveDataProvider = &_scenarioSaveFileRegister,
        .IsPreset = false,
        .ApplySaveMeta = scenarioData.ScenarioLocationData->UseFullPresetData,
    };
    co_await _customSceneManager.LoadLocationScene(std::move(params));
}

}  // namespace plonx
