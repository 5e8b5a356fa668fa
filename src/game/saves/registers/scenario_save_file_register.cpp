/*
 * Takes the names of save files from the levels of the current slots, not from what the folder
 * holds. LoadSaveFiles gathers them into a table, and UpdateMetaDataList turns the table it is
 * handed into pairs of name and meta record. The lookup by level reads those pairs alone, so its
 * answers are as old as the last listing.
 */
#include "game/saves/registers/scenario_save_file_register.h"

#include "engine/storage/storage.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/saves/files/save_pair_paths.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

ScenarioSaveFileRegister::ScenarioSaveFileRegister(ScenarioRotationManager& scenarioRotationManager)
    : _scenarioRotationManager(scenarioRotationManager) {
    // The class is final, so an override reached from inside this constructor is its own, and the
    // manager reference it reads is already set.
    ListAtOnce();
    // A slot that becomes current later brings levels whose saves the table must have.
    _scenarioRotationManager.PackActivated.Subscribe(this, [this] { ListAtOnce(); });
}

std::filesystem::path ScenarioSaveFileRegister::SaveFolderFullDirectory() const {
    return Storage::PackagedFolder() / "ScenariosPresets";
}

std::shared_ptr<SaveMeta> ScenarioSaveFileRegister::TryToGetSaveMetaFromScenarioData(
    const ScenarioLocationData& locationData) const {
    if (!locationData.ScenarioPresetDataContainer) {
        return nullptr;
    }
    const std::string& name = locationData.ScenarioPresetDataContainer->ScenarioPresetData.Name;
    for (const auto& [fileName, meta] : _listed) {
        if (fileName == name) {
            return meta;
        }
    }
    return nullptr;
}

auto ScenarioSaveFileRegister::LoadSaveFiles() -> Table {
    Table table;
    for (const ScenarioTimeSlot& slot : _scenarioRotationManager.CurrentScenarios()) {
        if (!slot.ScenarioDataLibraries) {
            continue;
        }
        for (const auto& container : slot.ScenarioDataLibraries->DataContainers) {
            if (container && container->ScenarioData && container->ScenarioData->ScenarioPresetDataContainer) {
                const std::string& name = container->ScenarioData->ScenarioPresetDataContainer->ScenarioPresetData.Name;
                // Two levels with one preset name give two rows, of which the lookup finds the
                // first.
                table.push_back(FilesAt(SavePairPaths(SaveFolderFullDirectory(), name)));
            }
        }
    }
    return table;
}

void ScenarioSaveFileRegister::UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>&, const Table& table) {
    // A listing can run again, and without this the rows of earlier slots would stay and be found
    // first.
    _listed.clear();
    for (const SaveFiles& files : table) {
        _listed.emplace_back(files.Meta->FileName(), files.Meta->FileData());
    }
}

}  // namespace plonx
