/*
 * Joins the rotation's current slots with the save register to tell which levels are on offer.
 * Lookups by kind go through FirstSlotOf, and the level lists built from its slot feed the
 * searches for a first or a particular level. An entry in those lists can lack its location, so
 * whoever takes one has to check it.
 */
#include "game/scenarios/data/scenarios_data_provider.h"

#include "game/locations/data/scenario_data_library.h"
#include "game/saves/registers/scenario_save_file_register.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

ScenariosDataProvider::ScenariosDataProvider(ScenarioSaveFileRegister& scenarioSaveFileRegister,
                                             ScenarioRotationManager& scenarioRotationManager)
    : _scenarioSaveFileRegister(scenarioSaveFileRegister), _scenarioRotationManager(scenarioRotationManager) {}

// A slot without a library is passed over, so callers that get a slot may use its library
// unchecked. They use the pointer at once and do not keep it.
const ScenarioTimeSlot* ScenariosDataProvider::FirstSlotOf(ScenarioType scenarioType) const {
    for (const ScenarioTimeSlot& slot : _scenarioRotationManager.CurrentScenarios()) {
        if (slot.ScenarioDataLibraries && slot.ScenarioDataLibraries->ScenarioType == scenarioType) {
            return &slot;
        }
    }
    return nullptr;
}

std::vector<ScenarioData> ScenariosDataProvider::GetAllScenarioLocationsOfType(ScenarioType scenarioType) const {
    std::vector<ScenarioData> levels;
    const ScenarioTimeSlot* slot = FirstSlotOf(scenarioType);
    if (!slot) {
        return levels;
    }
    for (const auto& container : slot->ScenarioDataLibraries->DataContainers) {
        // An empty container still yields an entry, with a null location, so positions in the
        // result match those in the library.
        ScenarioData level{container ? container->ScenarioData : nullptr, nullptr};
        // The register is asked only for levels with a preset container; the others keep a null
        // SaveMeta.
        if (level.ScenarioLocationData && level.ScenarioLocationData->ScenarioPresetDataContainer) {
            level.SaveMeta = _scenarioSaveFileRegister.TryToGetSaveMetaFromScenarioData(*level.ScenarioLocationData);
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<ScenarioData> ScenariosDataProvider::GetAllScenarioLocations() const {
    std::vector<ScenarioData> levels;
    for (const ScenarioTimeSlot& slot : _scenarioRotationManager.CurrentScenarios()) {
        if (slot.ScenarioDataLibraries) {
            std::vector<ScenarioData> ofSlot = GetAllScenarioLocationsOfType(slot.ScenarioDataLibraries->ScenarioType);
            levels.insert(levels.end(), ofSlot.begin(), ofSlot.end());
        }
    }
    return levels;
}

// No value means that the kind has no levels at all. A returned value may still have a null
// location, when the first container is empty.
std::optional<ScenarioData> ScenariosDataProvider::GetFirstScenarioDataOfType(ScenarioType scenarioType) const {
    std::vector<ScenarioData> levels = GetAllScenarioLocationsOfType(scenarioType);
    if (levels.empty()) {
        return std::nullopt;
    }
    return std::move(levels.front());
}

std::optional<ScenarioData> ScenariosDataProvider::GetConcreteScenarioData(const std::string& levelId,
                                                                           ScenarioType scenarioType) const {
    // The whole list is built before the search, including the save lookup for each level that has
    // a preset.
    const std::vector<ScenarioData> levels =
        scenarioType == ScenarioType::None ? GetAllScenarioLocations() : GetAllScenarioLocationsOfType(scenarioType);
    for (const ScenarioData& level : levels) {
        if (level.ScenarioLocationData && level.ScenarioLocationData->LocationId == levelId) {
            return level;
        }
    }
    return std::nullopt;
}

// Reads the slots directly instead of building level lists, so it needs no save lookups. When two
// slots hold the level, the earlier one gives the kind.
ScenarioType ScenariosDataProvider::GetScenarioType(const std::string& levelId) const {
    for (const ScenarioTimeSlot& slot : _scenarioRotationManager.CurrentScenarios()) {
        if (!slot.ScenarioDataLibraries) {
            continue;
        }
        for (const auto& container : slot.ScenarioDataLibraries->DataContainers) {
            if (container && container->ScenarioData && container->ScenarioData->LocationId == levelId) {
                return slot.ScenarioDataLibraries->ScenarioType;
            }
        }
    }
    return ScenarioType::None;
}

int ScenariosDataProvider::GetScenarioReward(ScenarioType scenarioType) const {
    const ScenarioTimeSlot* slot = FirstSlotOf(scenarioType);
    return slot ? slot->ScenarioDataLibraries->SkipItPrizeForComplete : 0;
}

}  // namespace plonx
