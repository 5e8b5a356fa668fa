/*
 * Answers which levels of a kind are finished and changes those marks. The provider supplies the
 * levels and their order, the save service supplies the record of each, and the two are joined by
 * location id. A win marks a single level, while a newly activated slot clears the marks of its
 * whole kind so that it can be played again. Changes are made on the shared record first and then
 * saved for the kind as a whole.
 */
#include "game/scenarios/progress/scenario_progress_service.h"

#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/progress/scenario_save_service.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

ScenarioProgressService::ScenarioProgressService(ScenariosDataProvider& scenariosDataProvider,
                                                 ScenarioSaveService& scenarioSaveService,
                                                 ScenarioRotationManager& scenarioRotationManager)
    : _scenariosDataProvider(scenariosDataProvider),
      _scenarioSaveService(scenarioSaveService),
      _scenarioRotationManager(scenarioRotationManager) {
    _scenarioRotationManager.PackActivated.Subscribe(this, &ScenarioProgressService::OnPackActivated);
    // The slots that became current while the game was closed were announced before anyone listened; the files are
    // read by now, so their kinds open as a later slot's would.
    for (const std::string& slotId : _scenarioRotationManager.TakeUnheardActivations()) {
        OnPackActivated(slotId);
    }
}

Task<> ScenarioProgressService::RegisterLevelFinish(ScenarioType scenarioType, std::string levelId) {
    const std::shared_ptr<SavableScenarioLevelData> level =
        _scenarioSaveService.GetScenarioLevelData(scenarioType, levelId);
    // Without a record there is nothing to mark, and the task ends normally without saving.
    if (!level) {
        co_return;
    }
    // The mark is set before the coroutine waits on the save, so progress can be read as finished
    // while the write is still under way.
    level->IsFinished = true;
    co_await _scenarioSaveService.SaveScenarioData(scenarioType);
}

// A missing record counts as unfinished, while a level without location data is passed over. A
// kind that lists no levels at all therefore comes out as finished.
bool ScenarioProgressService::IsScenarioFinished(ScenarioType scenarioType) {
    for (const ScenarioData& level : _scenariosDataProvider.GetAllScenarioLocationsOfType(scenarioType)) {
        if (!level.ScenarioLocationData) {
            continue;
        }
        const auto record =
            _scenarioSaveService.GetScenarioLevelData(scenarioType, level.ScenarioLocationData->LocationId);
        if (!record || !record->IsFinished) {
            return false;
        }
    }
    return true;
}

// Levels are tried in the provider's order. If A is finished and B and C are not, the result is B,
// and once all three are finished it is A again. A kind without usable levels gives no value.
std::optional<std::string> ScenarioProgressService::GetFirstUnfinishedLevel(ScenarioType scenarioType) {
    std::optional<std::string> first;
    for (const ScenarioData& level : _scenariosDataProvider.GetAllScenarioLocationsOfType(scenarioType)) {
        if (!level.ScenarioLocationData) {
            continue;
        }
        const std::string& id = level.ScenarioLocationData->LocationId;
        const auto record = _scenarioSaveService.GetScenarioLevelData(scenarioType, id);
        // A missing record ends the search with no value, even if an earlier level was already
        // noted as the first.
        if (!record) {
            return std::nullopt;
        }
        if (!first) {
            first = id;
        }
        if (!record->IsFinished) {
            return id;
        }
    }
    return first;
}

std::shared_ptr<SavableScenarioLevelData> ScenarioProgressService::GetSavedLevelData(ScenarioType scenarioType,
                                                                                     const std::string& levelId) {
    return _scenarioSaveService.GetScenarioLevelData(scenarioType, levelId);
}

void ScenarioProgressService::DebugFinishScenario(ScenarioType scenarioType) {
    SetFinished(scenarioType, true);
}

// Opens the slot's kind again by clearing its finished marks; the scores in the records are left
// alone. An id that is not among the current slots, or a slot without a library, changes nothing.
void ScenarioProgressService::OnPackActivated(const std::string& slotId) {
    for (const ScenarioTimeSlot& slot : _scenarioRotationManager.CurrentScenarios()) {
        if (slot.Id == slotId) {
            if (slot.ScenarioDataLibraries) {
                SetFinished(slot.ScenarioDataLibraries->ScenarioType, false);
            }
            return;
        }
    }
}

// Levels without location data or without a record are skipped.
void ScenarioProgressService::SetFinished(ScenarioType scenarioType, bool isFinished) {
    for (const ScenarioData& level : _scenariosDataProvider.GetAllScenarioLocationsOfType(scenarioType)) {
        if (level.ScenarioLocationData) {
            if (const auto record =
                    _scenarioSaveService.GetScenarioLevelData(scenarioType, level.ScenarioLocationData->LocationId)) {
                record->IsFinished = isFinished;
            }
        }
    }
    // One save after the loop covers the whole kind, so the file is not written once per level.
    _scenarioSaveService.SaveScenarioData(scenarioType);
}

}  // namespace plonx
